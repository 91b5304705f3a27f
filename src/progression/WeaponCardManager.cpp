/*
 * Names the fields of the weapon card table and of its rows for reflection.
 */
#include "progression/WeaponCardManager.h"

#include "engine/core/ComponentRegistry.h"

TB_REGISTER_COMPONENT(WeaponCardManager);

void WeaponCardManager::WeaponCardInfo::Reflect(eng::Fields& f) {
  f("identifier", identifier);
  f("card", card);
}

void WeaponCardManager::Reflect(eng::Fields& f) { f("allWeaponCards", allWeaponCards); }
