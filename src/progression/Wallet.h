#pragma once
#include "engine/core/Component.h"
#include "progression/Saturating.h"

/// The player's balances and equipped items, alive for the whole run: the part of the game's
/// record that the save keeps. Reached as a service (eng::Service<Wallet>::Get()).
class Wallet : public eng::Component {
  TB_COMPONENT(Wallet)
 public:
  int gold = 0;
  int silver = 0;
  int equippedSuitID = 0;    ///< suit catalogue id the player wears
  int equippedWeaponID = 0;  ///< weapon catalogue id the player fights with

  /// Grants the amounts; a balance stops at the largest int.
  void Add(int goldAmount, int silverAmount) {
    gold = SaturatingAdd(gold, goldAmount);
    silver = SaturatingAdd(silver, silverAmount);
  }

  void Awake() override;
  void Reflect(eng::Fields& f) override;
};
