#pragma once
#include "engine/core/AssetRefs.h"
#include "weapons/WeaponPerk.h"

/// Fires a projectile each time it charges; a hit on its fighter starts the charge again.
class ProjectilePerk : public WeaponPerk {
  TB_COMPONENT(ProjectilePerk)
 public:
  eng::TemplateRef projectile;  ///< a Projectile template

  void OnNinjaHit() override { Deactivate(); }
  void Reflect(eng::Fields& f) override;

 protected:
  void Activate() override;
  void Deactivate() override { RestartCharge(); }
};
