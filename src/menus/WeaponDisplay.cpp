/*
 * Fills a weapon card from its catalogue row and the saved level. SetWeapon stores the row and
 * decides on the lock, then Refresh draws what can change later; a tap goes on to the manager.
 */
#include "menus/WeaponDisplay.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Services.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/WeaponDisplayManager.h"
#include "progression/SaveGame.h"
#include "progression/WeaponUnlocks.h"

TB_REGISTER_COMPONENT(WeaponDisplay);

namespace {
// Negative ids count as level 0 without asking the save for an entry.
int SavedLevel(int id) { return id >= 0 ? eng::Service<SaveGame>::Get().GetWeaponSave(id).level : 0; }
std::string HowToGet(int id) {
  const WeaponUnlocks* unlocks = eng::Service<WeaponUnlocks>::Find();
  return unlocks != nullptr ? unlocks->HowToGet(id) : std::string();
}
}  // namespace

// A weapon with a negative id is not a real weapon and never locked.
void WeaponDisplay::SetWeapon(const WeaponManager::WeaponInfo& weapon, bool levelShown) {
  info = weapon;
  showLevel = levelShown;
  if (info.identifier >= 0) {
    // Level 0 in the save means not owned. Only SetWeapon decides this, so a later Refresh updates
    // the level but not the lock.
    if (SavedLevel(info.identifier) == 0) Lock(HowToGet(info.identifier));
  }
  Refresh();
}

void WeaponDisplay::Refresh() {
  eng::Color colour = manager ? manager->GetColour(info.rarity) : eng::Color{1, 1, 1, 1};
  // The random card keeps the picture that the manager gives it through ShowPicture.
  if (picture && info.identifier >= 0) picture->sprite = info.Card();
  if (nameTxt) {
    nameTxt->text = info.name;
    nameTxt->color = colour;
  }
  if (!levelTxt) return;
  int level = SavedLevel(info.identifier);
  // Blank for a weapon not owned as well as when levels are switched off for the grid.
  levelTxt->text = level > 0 && showLevel ? std::to_string(level) : std::string();
  levelTxt->color = colour;
}

void WeaponDisplay::Picked() {
  if (manager) manager->DisplaySelected(*this);
}

void WeaponDisplay::Reflect(eng::Fields& f) {
  f.StateValue("weapon", info.identifier);
  f("manager", manager);
  CardDisplay::Reflect(f);
  f("levelTxt", levelTxt);
  f.State("showLevel", showLevel);
}
