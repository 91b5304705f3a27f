#include "match/ReplayButton.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/platform/ReplayRecorder.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "match/BackKey.h"
#include "match/FightResult.h"
#include "match/FightSetup.h"

TB_REGISTER_COMPONENT(ReplayButton);

namespace {

const std::filesystem::path* LastReplay() {
  eng::ReplayRecorder* recorder = eng::Engine::Current().recorder();
  return recorder && !recorder->LastWritten().empty() ? &recorder->LastWritten() : nullptr;
}

/// Puts back what the screen and its buttons read (the result shown, the set-up Retry fights
/// again, the level Next leads to, the two-player score, where Back leads) once the game booted
/// again after the replay; the saved game comes back from the store.
std::function<void()> RestoreLater() {
  const FightSetup& fight = eng::Service<FightSetup>::Get();
  const FightResult& result = eng::Service<FightResult>::Get();
  return
      [sides = fight.sides, level = fight.activeLevel, box = fight.boxRarity, package = result.gameOverPackage,
       wins = std::array{result.p1SessionWins, result.p2SessionWins}, back = eng::Service<BackKey>::Get().backScene] {
        FightSetup& setup = eng::Service<FightSetup>::Get();
        setup.sides = sides;
        setup.activeLevel = level;
        setup.boxRarity = box;
        FightResult& now = eng::Service<FightResult>::Get();
        now.gameOverPackage = package;
        now.p1SessionWins = wins[0];
        now.p2SessionWins = wins[1];
        eng::Service<BackKey>::Get().backScene = back;
      };
}

}  // namespace

void ReplayButton::Start() {
  SetEnabled(false);
  // Tested once, at Start; a replay written later does not bring the button back.
  if (!LastReplay()) gameObject().SetActive(false);
}

void ReplayButton::Play() {
  const auto* file = LastReplay();
  if (!file) return;
  eng::Engine& engine = eng::Engine::Current();
  std::string error;
  auto replay = eng::Replay::LoadFor(*file, engine.recorder()->ContentVersion(), error);
  if (!replay) {
    // Gone or changed since it was written: the button stops promising it.
    eng::LogWarning("the fight's replay cannot be played: " + error);
    if (auto* button = GetComponent<eng::Button>()) button->interactable = false;
    return;
  }
  engine.WatchReplay(std::move(*replay), {eng::ActiveSceneName(), OVERLAY, RestoreLater()});
}

void ReplayButton::Reflect(eng::Fields& f) { f.Action("Play", &ReplayButton::Play); }
