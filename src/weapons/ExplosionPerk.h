#pragma once
#include "engine/core/AssetRefs.h"
#include "engine/core/Ref.h"
#include "weapons/WeaponPerk.h"

namespace eng {
class GameObject;
}

/// Once charged, the next touch of the piece on anything but a hittable fighter sets off an
/// explosion at the rig.
class ExplosionPerk : public WeaponPerk {
  TB_COMPONENT(ExplosionPerk)
 public:
  eng::TemplateRef explosion;  ///< a Projectile template that does the blast
  eng::TemplateRef effect;     ///< shown on the rig while charged

  void OnWeaponTouchNonNinja() override;
  /// Only the charge and the look go: the perk stays marked active, so the next full charge
  /// shows nothing, yet the next touch still explodes.
  void OnNinjaHit() override { Deactivate(); }
  void Reflect(eng::Fields& f) override;

 protected:
  void Activate() override;
  void Deactivate() override;

 private:
  eng::Ref<eng::GameObject> effectInstance;
};
