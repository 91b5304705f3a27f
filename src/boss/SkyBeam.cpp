/*
 * Narrows a beam over shrinkTime seconds, then puts an explosion projectile in its place. Start
 * loads the timer that Update runs down, and Explode ends the beam.
 */
#include "boss/SkyBeam.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/runtime/Engine.h"
#include "fighter/Ninja.h"
#include "weapons/Projectile.h"

TB_REGISTER_COMPONENT(SkyBeam);

namespace {
constexpr CameraShake BLAST_SHAKE{2, 2, 80, 0.25f, 0.1f};
}

void SkyBeam::Start() { timeLeft = shrinkTime; }

void SkyBeam::Update() {
  timeLeft -= eng::Time::DeltaTime();
  if (timeLeft < 0) {
    Explode();
    return;
  }
  const eng::Vec3 scale = transform().LocalScale();
  // The x scale is set outright, not multiplied: 0.5 s left of 2 gives 0.25.
  transform().SetLocalScale({eng::Clamp01(timeLeft / shrinkTime), scale.y, scale.z});
}

void SkyBeam::Explode() {
  eng::Destroy(&gameObject());
  // With its ninja gone the beam still vanishes, but leaves no blast or shake.
  if (!ninja) return;
  eng::GameObject* blast = eng::Instantiate(explosion, transform().Position(), transform().Rotation());
  if (auto* projectile = blast ? blast->GetComponent<Projectile>() : nullptr)
    projectile->Init(ninja->gameObject(), false, false);
  ninja->shakeRequested.Emit(BLAST_SHAKE);
}

void SkyBeam::Reflect(eng::Fields& f) {
  f("ninja", ninja);
  f("shrinkTime", shrinkTime);
  f("explosion", explosion);
  f.State("timeLeft", timeLeft);
}
