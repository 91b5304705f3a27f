/*
 * Arms the fighter with a damage factor and every piece of the rig with a brighter cut once
 * charged. A landed hit or a hit taken ends that state, and Deactivate takes the factor off by its
 * id and puts the old cut back.
 */
#include "weapons/PrecisionPerk.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "fighter/Ninja.h"
#include "weapons/Weapon.h"

TB_REGISTER_COMPONENT(PrecisionPerk);

void PrecisionPerk::Start() {
  WeaponPerk::Start();
  // Has to be read before SetCuts first runs, or the bright cut would be kept as the original.
  if (weapon) originalCutAnim = weapon->cutAnimation;
}

void PrecisionPerk::Activate() {
  if (ninja) ninja->AddDamageMultiplier(DamageMultiplier(multiplierAmount, MULTIPLIER_ID));
  SetCuts(cutEffect);
  PlaySound();
}

void PrecisionPerk::Deactivate() {
  if (ninja) ninja->RemoveDamageMultiplier(MULTIPLIER_ID);
  RestartCharge();
  SetCuts(originalCutAnim);
}

void PrecisionPerk::SetCuts(const eng::TemplateRef& cut) {
  for (auto& piece : OwnerPieces())
    if (piece) piece->cutAnimation = cut;
}

// The empowered hit already carried the factor and the bright cut when it came here.
void PrecisionPerk::OnDamageOtherNinja(float) {
  // Hits landed before the charge is full pass by without touching the perk.
  if (Charged()) MakeInactive();
}

void PrecisionPerk::OnNinjaHit() {
  MakeInactive();
  Deactivate();
}

void PrecisionPerk::Reflect(eng::Fields& f) {
  WeaponPerk::Reflect(f);
  f("multiplierAmount", multiplierAmount).Unit("factor").AtLeast(0);
  f("cutEffect", cutEffect);
  f.State("originalCutAnim", originalCutAnim);
}
