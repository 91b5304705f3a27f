#include "weapons/MasterShurikenProjectile.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Engine.h"

TB_REGISTER_COMPONENT(MasterShurikenProjectile);

namespace {

constexpr float SHORTEST_LIFE = 0.001f;  // s; a star that short-lived vanishes without a fan
constexpr float FAN_SLACK = 0.01f;       // degrees, so rounding never drops the last child

}  // namespace

void MasterShurikenProjectile::LifeTimeOver() {
  if (lifeTime >= SHORTEST_LIFE) SpawnChildren();
  eng::Destroy(&gameObject());
}

// Evenly spread from -angle to +angle; a single child goes out at -angle, a negative angle
// launches none. Counting the children keeps a zero-wide fan from looping forever.
void MasterShurikenProjectile::SpawnChildren() {
  float step = childProjectileNumber > 1 ? 2 * childProjectileAngle / static_cast<float>(childProjectileNumber - 1) : 0;
  for (int i = 0; i < childProjectileNumber; ++i) {
    float a = -childProjectileAngle + static_cast<float>(i) * step;
    if (a > childProjectileAngle + FAN_SLACK) return;
    SpawnChild(a);
  }
}

void MasterShurikenProjectile::SpawnChild(float angle) {
  if (!ninja) return;
  eng::GameObject* child = eng::Instantiate(childProjectile, transform().Position(), transform().Rotation());
  auto* projectile = child ? child->GetComponent<Projectile>() : nullptr;
  if (!projectile) return;
  projectile->Init(*ninja);
  child->transform().SetPosition(transform().Position());
  child->transform().SetRotation(angle + transform().Rotation());
  auto* body = child->GetComponent<eng::Rigidbody2D>();
  if (!body || !rb2d) return;
  body->SetVelocity(eng::Rotate(rb2d->Velocity().Normalized(), angle) * body->Velocity().Length());
}

void MasterShurikenProjectile::Reflect(eng::Fields& f) {
  Projectile::Reflect(f);
  f("childProjectile", childProjectile);
  f("childProjectileNumber", childProjectileNumber).Unit("count").AtLeast(0);
  f("childProjectileAngle", childProjectileAngle).Unit("degrees").Range(0, 180);
  f("accountForVelocity", accountForVelocity);
}
