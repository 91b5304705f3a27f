/*
 * Flight has two phases, split by one flag. Until it is set, Update is the plain projectile's,
 * whose timer ends in LifeTimeOver; the override there sets the flag and leaves the object alive.
 * From then on FlyBack runs alone and steers anew each frame.
 */
#include "weapons/Boomerang.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Engine.h"
#include "fighter/Ninja.h"

TB_REGISTER_COMPONENT(Boomerang);

void Boomerang::Init(eng::GameObject& owner) { Projectile::Init(owner, true, true, true); }

void Boomerang::Update() {
  if (returning) FlyBack();
  else Projectile::Update();
}

// On the way back it neither animates nor ages; it homes on the rig until caught.
void Boomerang::FlyBack() {
  if (!ninjaScript || !ninjaScript->weaponData || !rb2d) {
    eng::Destroy(&gameObject());
    return;
  }
  eng::Vec2 d = ninjaScript->weaponData->transform().Position().XY() - transform().Position().XY();
  if (d.Length() < destructionRadius) eng::Destroy(&gameObject());
  // The speed kept is read from the body every frame, so one slowed on the way back stays slow.
  float speed = returnSpeed > 0 ? returnSpeed : rb2d->Velocity().Length();
  eng::Vec2 v = d.Normalized() * speed;
  // Unlike FaceAlong this takes off no 90 degrees: the trail's local right points along the
  // flight.
  if (trail) trail->transform().SetRotation(std::atan2(v.y, v.x) * eng::RAD_TO_DEG);
  rb2d->SetVelocity(v);
}

void Boomerang::Reflect(eng::Fields& f) {
  Projectile::Reflect(f);
  f("destructionRadius", destructionRadius).Unit("m").AtLeast(0);
  f("returnSpeed", returnSpeed).Unit("m/s").AtLeast(-1);
  f("trail", trail);
  f.State("returning", returning);
}
