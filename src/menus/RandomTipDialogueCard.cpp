/*
 * Draws one tip at start and passes it to the inherited SetDialogue; when no row comes back it
 * only logs a warning.
 */
#include "menus/RandomTipDialogueCard.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "progression/CatalogueLookup.h"

TB_REGISTER_COMPONENT(RandomTipDialogueCard);

void RandomTipDialogueCard::Start() {
  SetEnabled(false);
  if (auto tip = RandomRow(tips)) SetDialogue(*tip);
  else eng::LogWarning("RandomTipDialogueCard on \"" + gameObject().name + "\" has no tips to show");
}

void RandomTipDialogueCard::Reflect(eng::Fields& f) {
  // Without this call the fields that the base card reflects would be left out.
  DialogueCard::Reflect(f);
  f("tips", tips);
}
