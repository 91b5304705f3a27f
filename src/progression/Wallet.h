#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "progression/Saturating.h"

/// The player's balances and equipped items: the part of the running game's record that the
/// save keeps. The game state carries it; progression reaches it through `Current`, so it never
/// depends on the match.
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

  /// The wallet of the live carrier; null when none lives (no Boot scene).
  static Wallet* Current() { return carrierAlive.expired() ? nullptr : current; }
  /// Makes this the current wallet for as long as its carrier lives.
  void CarriedBy(const eng::Object& carrier) {
    current = this;
    carrierAlive = carrier.AliveToken();
  }

 private:
  static inline Wallet* current = nullptr;
  static inline std::weak_ptr<char> carrierAlive;
};
