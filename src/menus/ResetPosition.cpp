/*
 * Records the local position and rotation at start, then adds up frame time and restores both when
 * the interval has passed.
 */
#include "menus/ResetPosition.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"

TB_REGISTER_COMPONENT(ResetPosition);

void ResetPosition::Start() {
  startingLocalPos = transform().LocalPosition();
  startingLocalRot = transform().LocalRotation();
}

void ResetPosition::Update() {
  timer += eng::Time::DeltaTime();
  if (timer < resetTime) return;
  // Subtracting keeps the overshoot, so the rhythm does not drift: 1.02 seconds against an
  // interval of 1 leaves 0.02.
  timer -= resetTime;
  transform().SetLocalPosition(startingLocalPos);
  transform().SetLocalRotation(startingLocalRot);
}

void ResetPosition::Reflect(eng::Fields& f) {
  f("resetTime", resetTime);
  f.State("startingLocalPos", startingLocalPos);
  f.State("startingLocalRot", startingLocalRot);
  f.State("timer", timer);
}
