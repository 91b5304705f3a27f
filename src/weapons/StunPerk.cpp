/*
 * Spends a full charge on the next damaging hit of its piece. It relies on Weapon::Hit storing
 * lastHitNinja before it tells the perks.
 */
#include "weapons/StunPerk.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "fighter/Ninja.h"
#include "weapons/Weapon.h"

TB_REGISTER_COMPONENT(StunPerk);

void StunPerk::OnDamageOtherNinja(float) {
  if (!Activated()) return;
  if (Ninja* struck = weapon ? weapon->lastHitNinja.Get() : nullptr) struck->Stun(stunTime);
  MakeInactive();
}

void StunPerk::OnNinjaHit() {
  MakeInactive();
  // MakeInactive does nothing while the perk is charging, so this call restarts the charge then.
  Deactivate();
}

void StunPerk::Reflect(eng::Fields& f) {
  WeaponPerk::Reflect(f);
  f("stunTime", stunTime).Unit("s").AtLeast(0);
}
