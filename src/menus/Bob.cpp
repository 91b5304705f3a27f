/*
 * Moves an object along a cosine that begins at its peak, so there is no jump from the starting
 * height. Starting at 10 with bobHeight 1, it swings between 10 and 8 around 9.
 */
#include "menus/Bob.h"

#include <cmath>
#include <numbers>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "menus/LocalHeight.h"

TB_REGISTER_COMPONENT(Bob);

void Bob::Start() { baseHeight = LocalHeight::Get(gameObject()) - bobHeight; }

void Bob::Update() {
  // A bobTime of zero or less holds the object at its starting height.
  float phase = bobTime > 0 ? timer * 2 * std::numbers::pi_v<float> / bobTime : 0;
  LocalHeight::Set(gameObject(), std::cos(phase) * bobHeight + baseHeight);
  timer += eng::Time::DeltaTime();
}

void Bob::Reflect(eng::Fields& f) {
  f("bobTime", bobTime);
  f("bobHeight", bobHeight);
  f.State("baseHeight", baseHeight);
  f.State("timer", timer);
}
