#include "match/GameState.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "match/GameControl.h"
#include "match/TimeController.h"
#include "progression/SuitManager.h"
#include "progression/WeaponManager.h"

TB_REGISTER_COMPONENT(GameState);

void GameState::Awake() {
  if (!eng::ClaimService(*this, true)) return;
  eng::Service<Wallet>::Provide(this, *this);
  eng::Time::SetTargetFrameRate(targetFrameRate);
  // Going home ends a run of fights between two people.
  eng::Engine::Current().sceneLoaded.Connect(*this, [this] {
    if (eng::ActiveSceneName() == backScene) p1SessionWins = p2SessionWins = 0;
  });
}

void GameState::Update() {
  bool escape = eng::Input::GetKeyDown("Escape");
  if (!escape && !eng::Input::GetKeyDown("Back")) return;
  bool home = eng::ActiveSceneName() == backScene;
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
  if (tc) tc->UnfreezeTime();
  eng::LoadScene(backScene);
}

namespace {

eng::TemplateRef SuitFighter(int suitId) {
  const SuitManager::SuitInfo* suit = eng::Service<SuitManager>::Get().GetSuit(suitId);
  return suit ? suit->ninja : eng::TemplateRef{};
}

eng::TemplateRef RigTemplate(int weaponId) {
  const WeaponManager::WeaponInfo* weapon = eng::Service<WeaponManager>::Get().GetWeapon(weaponId);
  return weapon ? weapon->weaponData : eng::TemplateRef{};
}

}  // namespace

eng::TemplateRef GameState::GetP1Ninja() const { return SuitFighter(p1SuitId); }
eng::TemplateRef GameState::GetP2Ninja() const { return SuitFighter(p2SuitId); }
eng::TemplateRef GameState::GetP1Weapon() const { return RigTemplate(p1WeaponId); }
eng::TemplateRef GameState::GetP2Weapon() const { return RigTemplate(p2WeaponId); }

ControllerKind GameState::GetP1Controller(float& reactionTime) const {
  reactionTime = p1AIReactionTime;
  return p1Controller;
}

ControllerKind GameState::GetP2Controller(float& reactionTime) const {
  reactionTime = p2AIReactionTime;
  return p2Controller;
}

void GameState::Reflect(eng::Fields& f) {
  f.State("gold", gold);
  f.State("silver", silver);
  f("p1SuitId", p1SuitId);
  f("p2SuitId", p2SuitId);
  f("p1WeaponId", p1WeaponId);
  f("p2WeaponId", p2WeaponId);
  f("p1Health", p1Health);
  f("p2Health", p2Health);
  f.Enum("p1Controller", p1Controller, TB_CONTROLLER_KIND_NAMES);
  f.Enum("p2Controller", p2Controller, TB_CONTROLLER_KIND_NAMES);
  f("p1AIReactionTime", p1AIReactionTime);
  f("p2AIReactionTime", p2AIReactionTime);
  f("equippedSuitID", equippedSuitID);
  f("equippedWeaponID", equippedWeaponID);
  f("p1AttackPercentage", p1AttackPercentage);
  f("p2AttackPercentage", p2AttackPercentage);
  f("targetFrameRate", targetFrameRate);
  f("comboColours", comboColours);
  f.State("gameOverPackage", gameOverPackage);
  f("activeLevel", activeLevel);
  f("boxRarity", boxRarity);
  f("backScene", backScene);
  f("tc", tc);
  f.State("p1SessionWins", p1SessionWins);
  f.State("p2SessionWins", p2SessionWins);
}
