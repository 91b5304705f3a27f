/*
 * Copies the equipped suit's name and picture from the catalogue into the panel, each time
 * SuitDisplayManager calls Refresh.
 */
#include "menus/SuitSidePanel.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/SuitManager.h"
#include "progression/Wallet.h"

TB_REGISTER_COMPONENT(SuitSidePanel);

void SuitSidePanel::Refresh() {
  const SuitManager::SuitInfo* suit =
      eng::Service<SuitManager>::Get().GetSuit(eng::Service<Wallet>::Get().equippedSuitID);
  // An id the catalogue does not find leaves the previous name and picture standing.
  if (!suit) return;
  if (text) text->text = suit->name;
  if (image) image->sprite = suit->Image();
}

void SuitSidePanel::Reflect(eng::Fields& f) {
  f("text", text);
  f("image", image);
}
