#include "weapons/RecoveryPerk.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "fighter/Ninja.h"

TB_REGISTER_COMPONENT(RecoveryPerk);

// The heal is the dealt share of the opponent's health, in the owner's own health points.
void RecoveryPerk::OnDamageOtherNinja(float damage) {
  if (!Activated() || !ninja) return;
  if (const Ninja* other = ninja->otherNinjaScript.Get(); other && other->startingHealth > 0)
    ninja->AddHealth(damage / other->startingHealth * ninja->startingHealth * recoveryPercentage);
  MakeInactive();
}

void RecoveryPerk::OnNinjaHit() {
  MakeInactive();
  Deactivate();
}

void RecoveryPerk::Reflect(eng::Fields& f) {
  WeaponPerk::Reflect(f);
  f("recoveryPercentage", recoveryPercentage).Unit("fraction").AtLeast(0);
}
