/*
 * Adds a speed record under a fixed id to the fighter and lets the shared buff step spend the
 * crate only if none was held.
 */
#include "crates/AddSpeed.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "fighter/Ninja.h"

TB_REGISTER_COMPONENT(AddSpeed);

void AddSpeed::Collect(Ninja& collector) {
  bool held = collector.AddSpeedMultiplier(SpeedMultiplier(speedMultiplier, MULTIPLIER_ID));
  GrantBuff(held, speedEffect, MULTIPLIER_ID, collector);
}

void AddSpeed::Reflect(eng::Fields& f) {
  f("speedMultiplier", speedMultiplier);
  f("speedEffect", speedEffect);
  CratePayload::Reflect(f);
}
