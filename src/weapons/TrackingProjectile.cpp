/*
 * Turns the velocity toward the target by a limited angle each update, then runs the ordinary
 * projectile update. Touching the opponent switches the component off, which ends the steering.
 */
#include "weapons/TrackingProjectile.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighter/Ninja.h"

TB_REGISTER_COMPONENT(TrackingProjectile);

void TrackingProjectile::Update() {
  Steer();
  Projectile::Update();
}

// The speed is set back to the launch speed every tick, so a bounce never slows it for long.
void TrackingProjectile::Steer() {
  if (!rb2d) return;
  eng::Vec2 t = TargetPosition() - transform().Position().XY();
  eng::Vec2 v = rb2d->Velocity();
  float heading = std::atan2(v.y, v.x) * eng::RAD_TO_DEG;
  float wanted = std::atan2(t.y, t.x) * eng::RAD_TO_DEG;
  float limit = maxChangeDirection * eng::Time::DeltaTime();
  // The clamp limits the turn, not the heading: at 360 degrees/s a tick of 0.02 s allows 7.2
  // degrees, so heading 0 with 90 wanted becomes 7.2.
  float h = heading + std::clamp(eng::DeltaAngle(heading, wanted), -limit, limit);
  rb2d->SetVelocity(eng::Rotate({1, 0}, h) * startingVelocity);
  // Headings count from the x axis, but the object points up at rotation 0: flying straight up,
  // heading 90, gives rotation 0.
  transform().SetRotation(h - 90);
}

void TrackingProjectile::OnCollisionEnter(const eng::Collision& collision) {
  Projectile::OnCollisionEnter(collision);
  if (ninjaScript && collision.gameObject && collision.gameObject.Get() == ninjaScript->otherNinja.Get())
    SetEnabled(false);
}

void TrackingProjectile::Reflect(eng::Fields& f) {
  Projectile::Reflect(f);
  f("trail", trail);
  f("maxChangeDirection", maxChangeDirection).Unit("degrees/s").AtLeast(0);
}
