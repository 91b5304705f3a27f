#pragma once
#include "weapons/WeaponPerk.h"

/// Its fighter deals more damage the more it is wounded; it never spends a charge.
class DauntlessPerk : public WeaponPerk {
  TB_COMPONENT(DauntlessPerk)
 public:
  static constexpr char16_t MULTIPLIER_ID = u'd';

  float maxMultiplier = 1.5f;  ///< damage factor at no health left, factor
  float refreshTime = 0.1f;    ///< time between checks, s of game time

  /// The wound share, 0 at full health.
  float getPercentage() const override { return displayPercentage; }
  void OnNinjaHit() override { Check(); }
  float Multiplier() const { return multiplier; }

  void Start() override;
  void Reflect(eng::Fields& f) override;

 protected:
  void Activate() override {}
  void Deactivate() override {}

 private:
  void Check();

  float multiplier = 1;
  float displayPercentage = 0;
};
