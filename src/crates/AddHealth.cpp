/*
 * Heals on contact with no effect to end later; the flag set before the crate is spent makes
 * repeated contacts return early.
 */
#include "crates/AddHealth.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "fighter/Ninja.h"

TB_REGISTER_COMPONENT(AddHealth);

void AddHealth::Collect(Ninja& collector) {
  if (added) return;
  collector.AddHealth(healthAdded);
  added = true;
  UseUp();
}

void AddHealth::Reflect(eng::Fields& f) {
  f("healthAdded", healthAdded);
  f.State("added", added);
  CratePayload::Reflect(f);
}
