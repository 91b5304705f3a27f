#pragma once
#include "weapons/WeaponPerk.h"

/// Once charged, the next hit heals its fighter by a share of the damage dealt.
class RecoveryPerk : public WeaponPerk {
  TB_COMPONENT(RecoveryPerk)
 public:
  float recoveryPercentage = 0.5f;  ///< share of the dealt damage healed (scaled by the two starting healths), fraction

  void OnDamageOtherNinja(float damage) override;
  void OnNinjaHit() override;
  void Reflect(eng::Fields& f) override;

 protected:
  void Activate() override { PlaySound(); }
  void Deactivate() override { RestartCharge(); }
};
