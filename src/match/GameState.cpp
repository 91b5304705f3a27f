/*
 * Keeps the next fight's set-up, turns the back keys into pausing, leaving or quitting, and finds
 * the templates the two sides need. Awake claims the service, provides the wallet and hooks the
 * scene signal; Update then looks at the keys. The template getters translate the suit and weapon
 * ids in sides through SuitManager and WeaponManager at the time of the call, so a changed id
 * shows in the next call.
 */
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
  // An instance whose claim fails stops here, so it neither provides the wallet nor clears the
  // session wins.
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
  // Only Escape asks first. Without a listener nobody could answer, so the key falls through to
  // quitting at once, as Back does.
  if (escape && home && quitAsked.ListenerCount() > 0) {
    quitAsked.Emit();
    return;
  }
  // A true result from TogglePause means the match used the key; with no match, or a false result,
  // Escape leaves the screen like Back.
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

// An id the manager has no entry for yields an empty reference, so callers must be ready for a
// side without a template.
eng::TemplateRef SuitFighter(int suitId) {
  const SuitManager::SuitInfo* suit = eng::Service<SuitManager>::Get().GetSuit(suitId);
  return suit ? suit->ninja : eng::TemplateRef{};
}

eng::TemplateRef RigTemplate(int weaponId) {
  const WeaponManager::WeaponInfo* weapon = eng::Service<WeaponManager>::Get().GetWeapon(weaponId);
  return weapon ? weapon->weaponData : eng::TemplateRef{};
}

}  // namespace

eng::TemplateRef GameState::GetP1Ninja() const { return SuitFighter(sides[0].suitId); }
eng::TemplateRef GameState::GetP2Ninja() const { return SuitFighter(sides[1].suitId); }
eng::TemplateRef GameState::GetP1Weapon() const { return RigTemplate(sides[0].weaponId); }
eng::TemplateRef GameState::GetP2Weapon() const { return RigTemplate(sides[1].weaponId); }

// Hands back two values of one side: the kind as the result, the reaction time by overwriting the
// argument, whatever it held.
ControllerKind GameState::GetP1Controller(float& reactionTime) const {
  reactionTime = sides[0].aiReactionTime;
  return sides[0].controller;
}

ControllerKind GameState::GetP2Controller(float& reactionTime) const {
  reactionTime = sides[1].aiReactionTime;
  return sides[1].controller;
}

void GameState::Reflect(eng::Fields& f) {
  f.State("gold", gold);
  f.State("silver", silver);
  f("p1SuitId", sides[0].suitId);
  f("p2SuitId", sides[1].suitId);
  f("p1WeaponId", sides[0].weaponId);
  f("p2WeaponId", sides[1].weaponId);
  f("p1Health", sides[0].health);
  f("p2Health", sides[1].health);
  f.Enum("p1Controller", sides[0].controller, TB_CONTROLLER_KIND_NAMES);
  f.Enum("p2Controller", sides[1].controller, TB_CONTROLLER_KIND_NAMES);
  f("p1AIReactionTime", sides[0].aiReactionTime);
  f("p2AIReactionTime", sides[1].aiReactionTime);
  f("equippedSuitID", equippedSuitID);
  f("equippedWeaponID", equippedWeaponID);
  f("p1DamageFactor", sides[0].damageFactor).Alias("p1AttackPercentage");
  f("p2DamageFactor", sides[1].damageFactor).Alias("p2AttackPercentage");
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
