/*
 * Keeps both sides' choices for the next fight and turns them into what the match needs to spawn
 * it. Suits and weapons are stored as ids and looked up in their managers at each getter call, so
 * a changed id shows in the next call. GameControl::Awake reads the getters when the fight scene
 * is created, so the choices must be written before then. Reflection gives the fields of both
 * sides flat p1 and p2 names.
 */
#include "match/FightSetup.h"
#include "match/BackKey.h"
#include "match/FightResult.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Time.h"
#include "match/TimeController.h"
#include "progression/SuitManager.h"
#include "progression/WeaponManager.h"

TB_REGISTER_COMPONENT(FightSetup);
// The one record these pieces made before each became its own: data, --set lines and recorded
// fights that name it reach the piece that has the field.
TB_REGISTER_RETIRED_COMPONENT(GameState, "FightSetup", "FightResult", "BackKey", "Wallet");

void FightSetup::Awake() {
  // The frame rate is applied only after a successful claim, so an instance that fails it leaves
  // the pace alone.
  if (eng::ClaimService(*this, true)) eng::Time::SetTargetFrameRate(targetFrameRate);
}

namespace {

// When GetSuit finds nothing for the id, the result is an empty reference, so callers must be
// ready for a side without a fighter template.
eng::TemplateRef SuitFighter(int suitId) {
  const SuitManager::SuitInfo* suit = eng::Service<SuitManager>::Get().GetSuit(suitId);
  return suit ? suit->ninja : eng::TemplateRef{};
}

eng::TemplateRef RigTemplate(int weaponId) {
  const WeaponManager::WeaponInfo* weapon = eng::Service<WeaponManager>::Get().GetWeapon(weaponId);
  return weapon ? weapon->weaponData : eng::TemplateRef{};
}

}  // namespace

eng::TemplateRef FightSetup::GetP1Ninja() const { return SuitFighter(sides[0].suitId); }
eng::TemplateRef FightSetup::GetP2Ninja() const { return SuitFighter(sides[1].suitId); }
eng::TemplateRef FightSetup::GetP1Weapon() const { return RigTemplate(sides[0].weaponId); }
eng::TemplateRef FightSetup::GetP2Weapon() const { return RigTemplate(sides[1].weaponId); }

// The kind is returned and the reaction time goes out through the parameter, which is overwritten
// even when the side has a human player.
ControllerKind FightSetup::GetP1Controller(float& reactionTime) const {
  reactionTime = sides[0].aiReactionTime;
  return sides[0].controller;
}

ControllerKind FightSetup::GetP2Controller(float& reactionTime) const {
  reactionTime = sides[1].aiReactionTime;
  return sides[1].controller;
}

void FightSetup::Reflect(eng::Fields& f) {
  f("p1SuitId", sides[0].suitId).AtLeast(0);
  f("p2SuitId", sides[1].suitId).AtLeast(0);
  f("p1WeaponId", sides[0].weaponId).AtLeast(0);
  f("p2WeaponId", sides[1].weaponId).AtLeast(0);
  f("p1Health", sides[0].health).Unit("HP").AtLeast(0);
  f("p2Health", sides[1].health).Unit("HP").AtLeast(0);
  // The names stand in enumerator order, so a name's position is the kind's value:
  // "EmptyController" is third and means 2.
  f.Enum("p1Controller", sides[0].controller, TB_CONTROLLER_KIND_NAMES);
  f.Enum("p2Controller", sides[1].controller, TB_CONTROLLER_KIND_NAMES);
  f("p1AIReactionTime", sides[0].aiReactionTime).Unit("s").AtLeast(0);
  f("p2AIReactionTime", sides[1].aiReactionTime).Unit("s").AtLeast(0);
  f("p1DamageFactor", sides[0].damageFactor).Unit("factor").AtLeast(0).Alias("p1AttackPercentage");
  f("p2DamageFactor", sides[1].damageFactor).Unit("factor").AtLeast(0).Alias("p2AttackPercentage");
  f("targetFrameRate", targetFrameRate).Unit("frames/s").Range(1, 1000);
  f("comboColours", comboColours);
  f.Enum("quickMatchOpponent", quickMatchOpponent, TB_CONTROLLER_KIND_NAMES);
  f("activeLevel", activeLevel);
  f("boxRarity", boxRarity).Range(-1, 3);
  f("timeController", timeController).Alias("tc");
}
