/*
 * Adds a damage record under a fixed id to the fighter and passes on whether one was already held,
 * which decides if the crate is spent.
 */
#include "crates/AddAttack.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "fighter/Ninja.h"

TB_REGISTER_COMPONENT(AddAttack);

void AddAttack::Collect(Ninja& collector) {
  bool held = collector.AddDamageMultiplier(DamageMultiplier(damageMultiplier, MULTIPLIER_ID));
  GrantBuff(held, attackEffect, MULTIPLIER_ID, collector);
}

void AddAttack::Reflect(eng::Fields& f) {
  f("damageMultiplier", damageMultiplier);
  f("attackEffect", attackEffect);
  CratePayload::Reflect(f);
}
