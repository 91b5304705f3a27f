#pragma once

/// The player's balances and equipped items: the part of the running game's record that the
/// save keeps. Progression reaches it as a service (eng::Service<Wallet>()), so it never
/// depends on the match that carries it.
struct Wallet {
  int gold = 0;
  int silver = 0;
  int equippedSuitID = 0;
  int equippedWeaponID = 0;
};
