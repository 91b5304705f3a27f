#include "progression/FightReward.h"

#include <algorithm>

#include "engine/core/Services.h"
#include "progression/SaveGame.h"
#include "progression/Wallet.h"
#include "progression/WeaponUnlocks.h"

std::vector<int> FightReward::Grant() const {
  eng::Service<Wallet>::Get().Add(gold, silver);
  SaveGame* save = &eng::Service<SaveGame>::Get();
  if (weapon >= 0) {
    WeaponSave& won = save->GetWeaponSave(weapon);
    won.level = std::max(won.level, 1);  // a level of at least 1 means owned
    won.Save();
  }
  save->currentLevel = std::max(level, save->currentLevel);
  save->currentHardcoreLevel = std::min(level, save->currentHardcoreLevel);
  if (dailyBattle) save->dailyBattleSave.Set();
  std::vector<int> goalWeapons;
  if (const WeaponUnlocks* unlocks = eng::Service<WeaponUnlocks>::Find()) goalWeapons = unlocks->GrantReached(*save);
  // One write for the whole reward: a game killed halfway keeps all of it or none.
  if (save->tutorial) {
    save->tutorial = false;
    save->SaveBoth();
  } else {
    save->Save();
  }
  return goalWeapons;
}
