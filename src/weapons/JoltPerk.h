#pragma once
#include "engine/core/AssetRefs.h"
#include "weapons/WeaponPerk.h"

/// Each time it charges, the piece lunges at the opponent and its fighter speeds up for the
/// time of the lightning effect.
class JoltPerk : public WeaponPerk {
  TB_COMPONENT(JoltPerk)
 public:
  static constexpr char16_t MULTIPLIER_ID = u'J';

  float force = 2.5f;                ///< impulse of the lunge, N s
  float speedMultiplier = 2;         ///< speed while the lightning lasts, factor
  eng::TemplateRef lightningEffect;  ///< a RemoveSpeed template; it ends the speed factor

  void OnNinjaHit() override { Deactivate(); }
  void Reflect(eng::Fields& f) override;

 protected:
  void Activate() override;
  void Deactivate() override { RestartCharge(); }

 private:
  void Lunge();
};
