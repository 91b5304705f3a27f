/*
 * Squashes the parachute a little each frame once Fold has enabled it, and destroys it when it is
 * flat.
 */
#include "crates/Parachute.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"

TB_REGISTER_COMPONENT(Parachute);

namespace {
constexpr float FLAT_SCALE = 0.1f;  // at or below this height the parachute is gone
}

void Parachute::Update() {
  const eng::Vec3 scale = transform().LocalScale();
  const float dt = eng::Time::DeltaTime();
  const float height = scale.y - dt / collapseTime;
  // From a scale of 1 and the default time, the height reaches 0.1 after 0.18 s, with the width at
  // -0.8.
  const float width = scale.x - 2 * dt / collapseTime;
  if (height <= FLAT_SCALE) eng::Destroy(&gameObject());
  transform().SetLocalScale({width, height, 0});
}

void Parachute::Reflect(eng::Fields& f) { f("collapseTime", collapseTime); }
