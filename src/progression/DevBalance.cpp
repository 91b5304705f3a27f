/*
 * Overwrites the wallet's gold and silver once at start and saves the game, but only if at least
 * one of the two values is zero or more; zero is a real balance and empties that currency.
 */
#include "progression/DevBalance.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Services.h"
#include "progression/SaveGame.h"
#include "progression/Wallet.h"

TB_REGISTER_COMPONENT(DevBalance);

void DevBalance::Reflect(eng::Fields& f) {
  f("gold", gold);
  f("silver", silver);
}

void DevBalance::Start() {
  SetEnabled(false);
  if (gold < 0 && silver < 0) return;
  Wallet& wallet = eng::Service<Wallet>::Get();
  if (gold >= 0) wallet.gold = gold;
  if (silver >= 0) wallet.silver = silver;
  eng::Service<SaveGame>::Get().Save();
}
