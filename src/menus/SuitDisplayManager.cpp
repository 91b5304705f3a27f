/*
 * Builds one card per suit at start and keeps the highlight in step with the current pick. A tap
 * travels from SuitDisplay::Picked to DisplaySelected, which writes the id either to the wallet or
 * to the quick match's set-up record. ShowSelection then reads it back through SelectedId and
 * marks the matching card, so the manager holds no copy of the choice itself.
 */
#include "menus/SuitDisplayManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Services.h"
#include "engine/runtime/Engine.h"
#include "menus/SelectMenuControl.h"
#include "menus/SuitDisplay.h"
#include "menus/SuitSidePanel.h"
#include "progression/SaveGame.h"
#include "progression/SuitManager.h"
#include "progression/Wallet.h"

TB_REGISTER_COMPONENT(SuitDisplayManager);

void SuitDisplayManager::Start() {
  SetEnabled(false);
  std::vector<SuitManager::SuitInfo> listed = eng::Service<SuitManager>::Get().OwnedSortedSuits();
  // Goes in before the loop so that the random row gets a card like the others, with id -1.
  if (!selection) SelectMenuControl::OfferRandom(listed, randomName);
  for (const SuitManager::SuitInfo& info : listed) {
    eng::GameObject* clone = eng::Instantiate(displayTemplate, &gameObject());
    auto* display = clone ? clone->GetComponent<SuitDisplay>() : nullptr;
    if (!display) continue;
    display->manager = this;
    display->SetSuit(info);
    // Must follow SetSuit, which puts the row's own image on the card first.
    if (info.identifier < 0) display->ShowPicture(randomPicture);
    if (!p1) display->Flip();
    displays.push_back(display);
  }
  ShowSelection();
}

int SuitDisplayManager::SelectedId() const {
  if (selection) return eng::Service<Wallet>::Get().equippedSuitID;
  const SelectMenuControl* setup = eng::Service<SelectMenuControl>::Find();
  // UNSET (-3) matches neither a real suit nor the random card's -1, so no card is highlighted.
  if (!setup) return SelectMenuControl::UNSET;
  return p1 ? setup->p1DefaultSuit : setup->p2DefaultSuit;
}

void SuitDisplayManager::ShowSelection() {
  // The panel reads the wallet, so the equipped suit has to be written before this runs.
  if (sidePanel) sidePanel->Refresh();
  int selected = SelectedId();
  for (auto& display : displays)
    if (display) display->SetSelected(display->info.identifier == selected);
}

// Neither player may take the suit the other wears; both may pick a random one (a negative
// entry), which the set-up settles apart.
void SuitDisplayManager::DisplaySelected(const SuitDisplay& display) {
  int id = display.info.identifier;
  if (selection) {
    eng::Service<Wallet>::Get().equippedSuitID = id;
    eng::Service<SaveGame>::Get().SaveExt();
    ShowSelection();
    return;
  }
  SelectMenuControl* setup = eng::Service<SelectMenuControl>::Find();
  if (!setup) return;
  if (p1) {
    // If player 2 wears suit 4, a tap on 4 here changes nothing and the old highlight stays. With
    // -1 on both sides the test lets the pick through.
    if (id == setup->p2DefaultSuit && id >= 0) return;
    setup->p1DefaultSuit = id;
  } else {
    if (id == setup->p1DefaultSuit && id >= 0) return;
    setup->p2DefaultSuit = id;
  }
  ShowSelection();
}

void SuitDisplayManager::Reflect(eng::Fields& f) {
  f("displayTemplate", displayTemplate);
  f("p1", p1);
  f("selection", selection);
  f.State("displays", displays);
  f("sidePanel", sidePanel);
  f("randomName", randomName);
  f("randomPicture", randomPicture);
}
