/*
 * While active, multiplies its fighter's defence and shows an effect; the next hit on the fighter
 * ends both. MULTIPLIER_ID links the multiplier added in Activate to the one removed in
 * Deactivate.
 */
#include "weapons/ShieldPerk.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "fighter/Ninja.h"

TB_REGISTER_COMPONENT(ShieldPerk);

namespace {
// Damage is divided by the protection, so it stays above 0.
constexpr double MIN_PROTECTION = 0.001;
}  // namespace

void ShieldPerk::Activate() {
  if (!ninja) return;
  effectInstance = eng::Instantiate(effect, &ninja->gameObject());
  ninja->AddDefenceMultiplier(DefenceMultiplier(protection, MULTIPLIER_ID));
  Announce(LIGHT_SHAKE);
}

void ShieldPerk::Deactivate() {
  if (effectInstance) eng::Destroy(effectInstance.Get());
  effectInstance = nullptr;
  if (ninja) ninja->RemoveDefenceMultiplier(MULTIPLIER_ID);
}

void ShieldPerk::OnNinjaHit() {
  MakeInactive();
  // Also reached by a hit during charging: struck at 2.9 s of 3, the perk waits the full 3 s
  // again. Without this a broken shield would return on the next Update.
  RestartCharge();
}

void ShieldPerk::Reflect(eng::Fields& f) {
  WeaponPerk::Reflect(f);
  f("protection", protection).Unit("factor").AtLeast(MIN_PROTECTION);
  f("effect", effect);
  f.State("effectInstance", effectInstance);
}
