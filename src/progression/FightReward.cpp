#include "progression/FightReward.h"

#include <algorithm>

#include "progression/SaveGame.h"
#include "progression/Wallet.h"

void FightReward::Grant() const {
  if (Wallet* wallet = Wallet::Current()) wallet->Add(gold, silver);
  SaveGame* save = SaveGame::RequireInstance("saving the rewards of the fight");
  if (!save) return;
  if (weapon >= 0) {
    WeaponSave& won = save->GetWeaponSave(weapon);
    won.level = std::max(won.level, 1);  // a level of at least 1 means owned
    won.Save();
  }
  save->currentLevel = std::max(level, save->currentLevel);
  save->currentHardcoreLevel = std::min(level, save->currentHardcoreLevel);
  if (dailyBattle) save->dailyBattleSave.Set();
  // One write for the whole reward: a game killed halfway keeps all of it or none.
  if (save->tutorial) {
    save->tutorial = false;
    save->SaveBoth();
  } else {
    save->Save();
  }
}
