#pragma once
#include "engine/core/Math.h"
#include "weapons/Weapon.h"

/// A weapon piece that flies free: launched from its owner with aim assistance towards the
/// opponent, it strikes by the weapon hit rule, passes through everything after touching a
/// fighter, and is removed when its lifetime ends.
class Projectile : public Weapon {
  TB_COMPONENT(Projectile)
 public:
  float startingVelocity = 10;  ///< launch speed, m/s
  float lifeTime = 3;           ///< time before LifeTimeOver, s
  float rotationSpeed = 0;      ///< spin given at launch, degrees/s
  float aimAssistAngle = 15;    ///< largest turn towards the opponent at launch, degrees
  float startingPosition = 0;   ///< how far the launch point moves along the owner's up direction, m

  /// Launches from the owner's first weapon piece, along the owner's up direction.
  void Init(eng::GameObject& owner) override;
  virtual void Init(eng::GameObject& owner, bool accountForVelocity, bool useNinjaLocation);
  /// useNinjaRotation false: flies along the projectile's own up direction instead.
  virtual void Init(eng::GameObject& owner, bool accountForVelocity, bool useNinjaLocation, bool useNinjaRotation);
  /// The base removes the projectile.
  virtual void LifeTimeOver();

  /// Turns original towards target by at most aimAssistAngle degrees, keeping its length; a
  /// target beside or behind leaves it as it is.
  eng::Vec2 AimAssist(eng::Vec2 original, eng::Vec2 target) const;

  void Update() override;
  void OnCollisionEnter(const eng::Collision& collision) override;
  void Reflect(eng::Fields& f) override;

 protected:
  /// The owner's opponent, where it stands; the projectile's own position when there is none.
  eng::Vec2 TargetPosition() const;
  /// Points the projectile's local up direction along v.
  void FaceAlong(eng::Vec2 v);

 private:
  float timeSinceSpawn = 0;  // seconds
};
