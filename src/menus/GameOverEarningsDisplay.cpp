#include "menus/GameOverEarningsDisplay.h"

#include <algorithm>
#include <vector>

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
  if (weapon) weapon->text = UnlockedLine(package);
}

// The level's own weapon first, then those of the goals the win reached, on one line.
std::string GameOverEarningsDisplay::UnlockedLine(const GameOverPackage& package) const {
  std::vector<int> won = package.goalWeapons;
  if (package.weapon >= 0 && std::ranges::find(won, package.weapon) == won.end())
    won.insert(won.begin(), package.weapon);
  std::string names;
  for (int id : won) {
    const auto* info = eng::Service<WeaponManager>::Get().GetWeapon(id);
    if (info == nullptr) continue;
    names += (names.empty() ? "" : separator) + info->name;
  }
  return names.empty() ? std::string() : names + unlocked;
}

void GameOverEarningsDisplay::Reflect(eng::Fields& f) {
  f("gold", gold);
  f("silver", silver);
  f("weapon", weapon);
  f("unlocked", unlocked);
  f("separator", separator);
}
