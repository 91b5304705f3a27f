/*
 * Polls Escape and Back each frame and settles on one outcome, in order: ask before quitting,
 * toggle the fight's pause, quit from backScene, or load it.
 */
#include "match/BackKey.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SingleInstance.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "match/FightSetup.h"
#include "match/GameControl.h"
#include "match/TimeController.h"

TB_REGISTER_COMPONENT(BackKey);

void BackKey::Awake() { eng::ClaimService(*this, true); }

void BackKey::Update() {
  bool escape = eng::Input::GetKeyDown("Escape");
  if (!escape && !eng::Input::GetKeyDown("Back")) return;
  bool home = eng::ActiveSceneName() == backScene;
  // Without a listener Escape falls through to the quit below.
  if (escape && home && quitAsked.ListenerCount() > 0) {
    quitAsked.Emit();
    return;
  }
  if (escape && !home)
    if (GameControl* match = eng::Service<GameControl>::Find(); match && match->TogglePause()) return;
  if (home) {
    eng::QuitApplication();
    return;
  }
  // Unfrozen before the load, so a frozen clock is not left behind.
  if (TimeController* clock = eng::Service<FightSetup>::Get().timeController.Get()) clock->UnfreezeTime();
  eng::LoadScene(backScene);
}

void BackKey::Reflect(eng::Fields& f) { f("backScene", backScene); }
