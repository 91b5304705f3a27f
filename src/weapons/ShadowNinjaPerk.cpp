/*
 * Turns a full charge into one summoned fighter at the perk's own position, then shows the effect
 * on it and announces it. The perk starts charging again within the same call.
 */
#include "weapons/ShadowNinjaPerk.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"
#include "fighter/Ninja.h"
#include "weapons/ShadowNinja.h"

TB_REGISTER_COMPONENT(ShadowNinjaPerk);

void ShadowNinjaPerk::Activate() {
  // Update has already marked the perk active, so this restarts the charge even when nothing is
  // summoned below.
  MakeInactive();
  if (!ninja || shadowNinjas.empty()) return;
  const eng::TemplateRef& drawn = shadowNinjas[eng::Random::Range(0, static_cast<int>(shadowNinjas.size()))];
  ShadowNinja* shadow = ShadowNinja::Summon(drawn, transform().Position().XY(), *ninja);
  if (!shadow) return;
  eng::Instantiate(effect, &shadow->gameObject());
  Announce(SHADOW_SHAKE);
}

void ShadowNinjaPerk::Reflect(eng::Fields& f) {
  WeaponPerk::Reflect(f);
  f("shadowNinjas", shadowNinjas);
  f("effect", effect);
}
