#include "menus/GameOverEarningsDisplay.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Services.h"
#include "engine/ui/Text.h"
#include "match/FightResult.h"
#include "progression/WeaponManager.h"

TB_REGISTER_COMPONENT(GameOverEarningsDisplay);

// A weapon owned before still reads "Unlocked!": the reward is named, not the change.
void GameOverEarningsDisplay::Start() {
  SetEnabled(false);
  const GameOverPackage& package = eng::Service<FightResult>::Get().gameOverPackage;
  if (gold) gold->text = std::to_string(package.gold);
  if (silver) silver->text = std::to_string(package.silver);
  const auto* reward = package.weapon >= 0 ? eng::Service<WeaponManager>::Get().GetWeapon(package.weapon) : nullptr;
  if (weapon) weapon->text = reward ? reward->name + unlocked : std::string();
}

void GameOverEarningsDisplay::Reflect(eng::Fields& f) {
  f("gold", gold);
  f("silver", silver);
  f("weapon", weapon);
  f("unlocked", unlocked);
}
