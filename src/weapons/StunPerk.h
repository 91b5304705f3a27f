#pragma once
#include "weapons/WeaponPerk.h"

/// Once charged, the next hit of its piece stuns the fighter it struck.
class StunPerk : public WeaponPerk {
  TB_COMPONENT(StunPerk)
 public:
  float stunTime = 0.5f;  ///< how long the struck fighter is stunned, s

  void OnDamageOtherNinja(float damage) override;
  void OnNinjaHit() override;
  void Reflect(eng::Fields& f) override;

 protected:
  void Activate() override { PlaySound(); }
  void Deactivate() override { RestartCharge(); }
};
