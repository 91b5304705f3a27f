/*
 * Builds the weapon grid from the catalogue, the save and the unlock goals, and routes taps to the
 * place that holds the pick. Start creates the cards and hands each a link back to this manager,
 * which they use for rarity colours and for reporting a tap. The highlight is worked out afresh
 * from the wallet or the set-up record after each pick.
 */
#include "menus/WeaponDisplayManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Services.h"
#include "engine/runtime/Engine.h"
#include "menus/SelectMenuControl.h"
#include "menus/WeaponDisplay.h"
#include "menus/WeaponSidePanel.h"
#include "progression/SaveGame.h"
#include "progression/Wallet.h"
#include "progression/WeaponUnlocks.h"

TB_REGISTER_COMPONENT(WeaponDisplayManager);

// The hidden weapons a goal gives are shown locked after the rest, so the player learns of them.
std::vector<WeaponManager::WeaponInfo> WeaponDisplayManager::Listed() {
  const WeaponManager& catalogue = eng::Service<WeaponManager>::Get();
  std::vector<WeaponManager::WeaponInfo> listed = catalogue.OwnedSortedInfo();
  const WeaponUnlocks* unlocks = eng::Service<WeaponUnlocks>::Find();
  // Without the unlock goals there is no telling which hidden weapons can be earned, so none are
  // added.
  if (unlocks == nullptr) return listed;
  for (const WeaponManager::WeaponInfo& hidden : catalogue.HiddenSortedInfo())
    if (!eng::Service<SaveGame>::Get().GetWeaponSave(hidden.identifier).Owned() &&
        unlocks->AchievementFor(hidden.identifier) != nullptr)
      listed.push_back(hidden);
  return listed;
}

void WeaponDisplayManager::Start() {
  SetEnabled(false);
  std::vector<WeaponManager::WeaponInfo> listed = Listed();
  // Runs after Listed has put everything in order, so the random row with id -1 ends up first.
  if (!selection) SelectMenuControl::OfferRandom(listed, randomName);
  for (const WeaponManager::WeaponInfo& info : listed) {
    eng::GameObject* clone = eng::Instantiate(displayTemplate, &gameObject());
    auto* display = clone ? clone->GetComponent<WeaponDisplay>() : nullptr;
    if (!display) continue;
    // Set before SetWeapon, whose Refresh asks the manager for the rarity colour; without it the
    // name would be drawn white.
    display->manager = this;
    display->SetWeapon(info, showLevel);
    if (info.identifier < 0) display->ShowPicture(randomPicture);
    displays.push_back(display);
  }
  ShowSelection();
}

int WeaponDisplayManager::SelectedId() const {
  if (selection) return eng::Service<Wallet>::Get().equippedWeaponID;
  const SelectMenuControl* setup = eng::Service<SelectMenuControl>::Find();
  if (!setup) return -1;
  return p1 ? setup->p1DefaultWeapon : setup->p2DefaultWeapon;
}

void WeaponDisplayManager::ShowSelection() {
  // A quick-match pick still at UNSET (-3) equals no card's id, so nothing is highlighted until
  // the player chooses.
  int selected = SelectedId();
  for (auto& display : displays)
    if (display) display->SetSelected(display->info.identifier == selected);
  if (sidePanel) sidePanel->Refresh();
}

void WeaponDisplayManager::DisplaySelected(const WeaponDisplay& display) {
  int id = display.info.identifier;
  if (selection) {
    // The wallet must hold the new id before the save is written and before ShowSelection reads it
    // back.
    eng::Service<Wallet>::Get().equippedWeaponID = id;
    eng::Service<SaveGame>::Get().SaveExt();
  } else if (SelectMenuControl* setup = eng::Service<SelectMenuControl>::Find()) {
    (p1 ? setup->p1DefaultWeapon : setup->p2DefaultWeapon) = id;
  }
  ShowSelection();
}

// Redraws names, colours and levels on the existing cards. It neither lists the weapons again nor
// moves the highlight, so a weapon gained since Start keeps its old place.
void WeaponDisplayManager::Refresh() {
  for (auto& display : displays)
    if (display) display->Refresh();
}

eng::Color WeaponDisplayManager::GetColour(WeaponManager::Rarity rarity) const {
  switch (rarity) {
    case WeaponManager::Rarity::common: return common;
    case WeaponManager::Rarity::rare: return rare;
    case WeaponManager::Rarity::epic: return epic;
    case WeaponManager::Rarity::legendary: return legendary;
    case WeaponManager::Rarity::boss: return boss;
    // A rarity without a colour of its own gets opaque white, the same as a card with no manager.
    default: return {1, 1, 1, 1};
  }
}

void WeaponDisplayManager::Reflect(eng::Fields& f) {
  f("displayTemplate", displayTemplate);
  f("p1", p1);
  f("selection", selection);
  f("showLevel", showLevel);
  f.State("displays", displays);
  f("common", common);
  f("rare", rare);
  f("epic", epic);
  f("legendary", legendary);
  f("boss", boss);
  f("sidePanel", sidePanel);
  f("randomName", randomName);
  f("randomPicture", randomPicture);
  f.Action("Refresh", &WeaponDisplayManager::Refresh);
}
