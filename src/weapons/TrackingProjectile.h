#pragma once
#include "engine/core/Ref.h"
#include "weapons/Projectile.h"

/// A projectile that homes on the opponent at its launch speed, turning by a limited rate. Once
/// it has touched its target it drifts on without steering.
class TrackingProjectile : public Projectile {
  TB_COMPONENT(TrackingProjectile)
 public:
  eng::Ref<eng::GameObject> trail;  ///< a visual child; the template animates it
  float maxChangeDirection = 360;   ///< largest turn, degrees/s

  using Projectile::Init;
  void Init(eng::GameObject& owner) override { Projectile::Init(owner, false, true); }

  void Update() override;
  void OnCollisionEnter(const eng::Collision& collision) override;
  void Reflect(eng::Fields& f) override;

 private:
  void Steer();
};
