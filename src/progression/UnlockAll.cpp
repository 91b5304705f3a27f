/*
 * Raises weapons or marks suits as owned over an inclusive id range, saves, then loads the given
 * scene; an empty range still saves and loads.
 */
#include "progression/UnlockAll.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Services.h"
#include "engine/runtime/Engine.h"
#include "progression/SaveGame.h"

TB_REGISTER_COMPONENT(UnlockAll);

void UnlockAll::Reflect(eng::Fields& f) {
  f("minWeapon", minWeapon);
  f("maxWeapon", maxWeapon);
  f("minSuit", minSuit);
  f("maxSuit", maxSuit);
  f("homeString", homeString);
  // The cast picks the overload without arguments, since the bare name would be ambiguous.
  f.Action("UnlockWeapons", static_cast<void (UnlockAll::*)()>(&UnlockAll::UnlockWeapons));
  f.Action("UnlockSuits", static_cast<void (UnlockAll::*)()>(&UnlockAll::UnlockSuits));
}

void UnlockAll::Start() { SetEnabled(false); }

void UnlockAll::UnlockWeapons(int min, int max, const std::string& homeScene) {
  SaveGame& save = eng::Service<SaveGame>::Get();
  for (int id = min; id <= max; ++id) {
    WeaponSave& weapon = save.GetWeaponSave(id);
    // Taking the maximum keeps upgrades already bought: level 0 becomes 1, while level 7 stays 7.
    weapon.level = std::max(weapon.level, 1);
  }
  save.Save();
  eng::LoadScene(homeScene);
}

void UnlockAll::UnlockSuits(int min, int max, const std::string& homeScene) {
  SaveGame& save = eng::Service<SaveGame>::Get();
  for (int id = min; id <= max; ++id) save.GetSuitSave(id).owned = true;
  save.Save();
  eng::LoadScene(homeScene);
}
