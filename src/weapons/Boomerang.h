#pragma once
#include "engine/core/Ref.h"
#include "weapons/Projectile.h"

/// A projectile that flies out carrying its owner's motion and, when its lifetime ends, flies
/// back to its owner's rig, where it vanishes.
class Boomerang : public Projectile {
  TB_COMPONENT(Boomerang)
 public:
  float destructionRadius = 0.5f;   ///< distance from the owner's rig at which it is caught, m
  float returnSpeed = -1;           ///< speed on the way back, m/s; zero or below keeps its speed
  eng::Ref<eng::GameObject> trail;  ///< turned to the flight direction on the way back

  using Projectile::Init;
  void Init(eng::GameObject& owner) override;
  void LifeTimeOver() override { returning = true; }
  bool Returning() const { return returning; }

  void Update() override;
  void Reflect(eng::Fields& f) override;

 private:
  void FlyBack();

  bool returning = false;
};
