/*
 * Adds a defence record under a fixed id to the fighter; the returned flag tells the shared buff
 * step whether to attach the ending effect and spend the crate.
 */
#include "crates/AddDefence.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "fighter/Ninja.h"

TB_REGISTER_COMPONENT(AddDefence);

void AddDefence::Collect(Ninja& collector) {
  bool held = collector.AddDefenceMultiplier(DefenceMultiplier(defenceMultiplier, MULTIPLIER_ID));
  GrantBuff(held, defenceEffect, MULTIPLIER_ID, collector);
}

void AddDefence::Reflect(eng::Fields& f) {
  f("defenceMultiplier", defenceMultiplier);
  f("defenceEffect", defenceEffect);
  CratePayload::Reflect(f);
}
