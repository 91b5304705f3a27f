#pragma once
#include "progression/Saturating.h"

/// The player's balances and equipped items: the part of the running game's record that the
/// save keeps. Progression reaches it as a service (eng::Service<Wallet>::Get()), so it never
/// depends on the match that carries it.
struct Wallet {
  int gold = 0;
  int silver = 0;
  int equippedSuitID = 0;
  int equippedWeaponID = 0;

  /// Grants the amounts; a balance stops at the largest int.
  void Add(int goldAmount, int silverAmount) {
    gold = SaturatingAdd(gold, goldAmount);
    silver = SaturatingAdd(silver, silverAmount);
  }
};
