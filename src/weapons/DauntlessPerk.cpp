/*
 * Turns lost health into a damage factor, rechecked on a repeating game-time timer and at once
 * when the fighter is hit, with no part played by the charge.
 */
#include "weapons/DauntlessPerk.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "fighter/Ninja.h"

TB_REGISTER_COMPONENT(DauntlessPerk);

void DauntlessPerk::Start() {
  WeaponPerk::Start();
  InvokeRepeating([this] { Check(); }, refreshTime, refreshTime);
}

void DauntlessPerk::Check() {
  if (!ninja || ninja->startingHealth <= 0) return;
  float f = std::clamp(ninja->Health() / ninja->startingHealth, 0.0f, 1.0f);
  displayPercentage = 1 - f;
  // With maxMultiplier 1.5 and 40 of 100 health left, f is 0.4 and the factor 1 + 0.5 * 0.6 = 1.3.
  multiplier = 1 + (maxMultiplier - 1) * (1 - f);
  ninja->AddDamageMultiplier(DamageMultiplier(multiplier, MULTIPLIER_ID));
}

void DauntlessPerk::Reflect(eng::Fields& f) {
  WeaponPerk::Reflect(f);
  f("maxMultiplier", maxMultiplier).Unit("factor").AtLeast(0);
  f("refreshTime", refreshTime).Unit("s").AtLeast(0);
  f.State("multiplier", multiplier);
  f.State("displayPercentage", displayPercentage);
}
