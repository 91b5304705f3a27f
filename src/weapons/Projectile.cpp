/*
 * Launches a free-flying weapon piece and ages it until its lifetime ends. The shorter Init
 * overloads pass defaults on to the longest, which places the piece, works out and aims its
 * velocity, and turns it to face its flight. Update then counts the time and hands over to
 * LifeTimeOver, which subclasses override to do something other than vanish.
 */
#include "weapons/Projectile.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Engine.h"
#include "fighter/Ninja.h"
#include "weapons/WeaponData.h"

TB_REGISTER_COMPONENT(Projectile);

namespace {

constexpr float OWNER_VELOCITY_SHARE = 0.75f;  // of the owner's own motion a launch carries on
// Ten turns a second either way: far beyond any throw, and a body spinning faster only blurs.
constexpr double MAX_LAUNCH_SPIN = 3600;

}  // namespace

void Projectile::Init(eng::GameObject& owner) { Init(owner, false, true); }

void Projectile::Init(eng::GameObject& owner, bool accountForVelocity, bool useNinjaLocation) {
  Init(owner, accountForVelocity, useNinjaLocation, true);
}

void Projectile::Init(eng::GameObject& owner, bool accountForVelocity, bool useNinjaLocation, bool useNinjaRotation) {
  Weapon::Init(owner);
  if (!rb2d || !ninjaScript) return;
  // The move to the rig's first piece comes before aiming, because the direction to the opponent
  // is measured from the projectile's position.
  if (useNinjaLocation && ninjaScript->weaponData)
    if (auto* rig = ninjaScript->weaponData->GetComponent<WeaponData>();
        rig && !rig->weaponScripts.empty() && rig->weaponScripts.front())
      transform().SetPosition(rig->weaponScripts.front()->transform().Position());
  rb2d->gravityScale = 0;
  float rotation = useNinjaRotation ? owner.transform().Rotation() : transform().Rotation();
  eng::Vec2 v = eng::Rotate({0, 1}, rotation) * startingVelocity;
  // An owner moving at 4 m/s adds 3 m/s in its own direction. This comes before the aim
  // assistance, so the sum is what gets turned.
  if (accountForVelocity && ninjaScript->rb2d) v += ninjaScript->rb2d->Velocity() * OWNER_VELOCITY_SHARE;
  v = AimAssist(v, TargetPosition() - transform().Position().XY());
  rb2d->SetVelocity(v);
  rb2d->SetAngularVelocity(rotationSpeed);
  FaceAlong(v);
  // The shift follows the owner's up direction even when the shot was turned or flies along its
  // own rotation, and it comes after aiming, so it doesn't change the angle.
  eng::Vec2 offset = eng::Rotate({0, 1}, owner.transform().Rotation()) * startingPosition;
  transform().SetPosition(transform().Position() + eng::Vec3(offset));
}

eng::Vec2 Projectile::AimAssist(eng::Vec2 original, eng::Vec2 target) const {
  // Also catches a missing opponent: TargetPosition then gives the projectile's own place, the
  // target vector is zero and so is the dot product.
  if (original.Dot(target) <= 0) return original;
  float from = std::atan2(original.y, original.x) * eng::RAD_TO_DEG;
  float to = std::atan2(target.y, target.x) * eng::RAD_TO_DEG;
  // Flying at 90 degrees with the target at 60, the difference of -30 is clamped to -15 by
  // default, and the shot leaves at 75.
  float turn = std::clamp(eng::DeltaAngle(from, to), -aimAssistAngle, aimAssistAngle);
  return eng::Rotate(original, turn);
}

eng::Vec2 Projectile::TargetPosition() const {
  if (ninjaScript && ninjaScript->otherNinja) return ninjaScript->otherNinja->transform().Position().XY();
  return transform().Position().XY();
}

void Projectile::FaceAlong(eng::Vec2 v) {
  // A zero vector has no direction, so the rotation stays as it was.
  if (v.x == 0 && v.y == 0) return;
  // atan2 measures from the right axis while the sprite's front is its up: v = (0, 5) gives 90 -
  // 90 = 0, unrotated.
  transform().SetRotation(std::atan2(v.y, v.x) * eng::RAD_TO_DEG - 90);
}

void Projectile::Update() {
  Weapon::Update();
  timeSinceSpawn += eng::Time::DeltaTime();
  // The timer isn't reset, so an override that keeps the object alive is called again every frame
  // unless it stops this Update from running, as Boomerang does.
  if (timeSinceSpawn >= lifeTime) LifeTimeOver();
}

void Projectile::LifeTimeOver() { eng::Destroy(&gameObject()); }

// After touching any fighter the projectile flies on as a ghost; walls keep bouncing it before.
void Projectile::OnCollisionEnter(const eng::Collision& collision) {
  Weapon::OnCollisionEnter(collision);
  eng::GameObject* touched = collision.gameObject.Get();
  if (touched && touched->GetComponent<Ninja>()) eng::Collider2D::SetAllEnabled(gameObject(), false);
}

void Projectile::Reflect(eng::Fields& f) {
  Weapon::Reflect(f);
  f("startingVelocity", startingVelocity).Unit("m/s").AtLeast(0);
  f("lifeTime", lifeTime).Unit("s").AtLeast(0);
  f("rotationSpeed", rotationSpeed).Unit("degrees/s").Range(-MAX_LAUNCH_SPIN, MAX_LAUNCH_SPIN);
  f("aimAssistAngle", aimAssistAngle).Unit("degrees").Range(0, 180);
  f("startingPosition", startingPosition).Unit("m").Range(-eng::WORLD_EXTENT, eng::WORLD_EXTENT);
  f.State("timeSinceSpawn", timeSinceSpawn);
}
