/*
 * Claims the service slot on waking and exposes balances and equipped ids as fields, the ids with
 * a lower bound of 0.
 */
#include "progression/Wallet.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SingleInstance.h"

TB_REGISTER_COMPONENT(Wallet);

void Wallet::Awake() { eng::ClaimService(*this, true); }

void Wallet::Reflect(eng::Fields& f) {
  f.State("gold", gold);
  f.State("silver", silver);
  f("equippedSuitID", equippedSuitID).AtLeast(0);
  f("equippedWeaponID", equippedWeaponID).AtLeast(0);
}
