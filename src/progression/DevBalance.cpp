/*
 * Overwrites the wallet's gold and silver once at start-up and saves the result.
 */
#include "progression/DevBalance.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "progression/SaveGame.h"
#include "progression/Wallet.h"

TB_REGISTER_COMPONENT(DevBalance);

void DevBalance::Reflect(eng::Fields& f) {
  f("gold", gold);
  f("silver", silver);
}

void DevBalance::Start() {
  SetEnabled(false);
  Wallet* wallet = Wallet::Current();
  SaveGame* save = SaveGame::Instance();
  // With both values negative nothing is written. Zero counts as a request and empties that
  // balance.
  if (wallet == nullptr || save == nullptr || (gold < 0 && silver < 0)) return;
  if (gold >= 0) wallet->gold = gold;
  if (silver >= 0) wallet->silver = silver;
  save->Save();
}
