/*
 * Copies the equipped suit's name and picture onto the panel whenever its owner asks for a
 * refresh.
 */
#include "menus/SuitSidePanel.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/GameState.h"
#include "progression/SuitManager.h"

TB_REGISTER_COMPONENT(SuitSidePanel);

void SuitSidePanel::Refresh() {
  const GameState* state = GameState::Instance();
  const SuitManager* suits = SuitManager::Instance();
  // A missing game state, missing catalogue or unknown id all end up as null, and the panel then
  // keeps what it last showed.
  const SuitManager::SuitInfo* suit = state && suits ? suits->GetSuit(state->equippedSuitID) : nullptr;
  if (!suit) return;
  if (text) text->text = suit->name;
  if (image) image->sprite = suit->Image();
}

void SuitSidePanel::Reflect(eng::Fields& f) {
  f("text", text);
  f("image", image);
}
