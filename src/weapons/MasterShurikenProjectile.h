#pragma once
#include "engine/core/AssetRefs.h"
#include "weapons/Projectile.h"

/// A star that splits, when its lifetime ends, into a fan of child projectiles spread evenly
/// about its direction of flight.
class MasterShurikenProjectile : public Projectile {
  TB_COMPONENT(MasterShurikenProjectile)
 public:
  eng::TemplateRef childProjectile;  ///< a Projectile template
  int childProjectileNumber = 3;     ///< shuriken thrown in the fan, count
  float childProjectileAngle = 30;   ///< half the fan, degrees
  bool accountForVelocity = true;    ///< the launch carries on the owner's motion

  using Projectile::Init;
  void Init(eng::GameObject& owner) override { Projectile::Init(owner, accountForVelocity, true, true); }
  void LifeTimeOver() override;

  void Reflect(eng::Fields& f) override;

 private:
  void SpawnChildren();
  void SpawnChild(float angle);
};
