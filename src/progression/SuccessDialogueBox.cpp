/*
 * Writes a grant's gold and silver amounts into the dialogue's labels, skipping a label that is
 * not set, so a dialogue may show just one currency.
 */
#include "progression/SuccessDialogueBox.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/Text.h"

TB_REGISTER_COMPONENT(SuccessDialogueBox);

void SuccessDialogueBox::Reflect(eng::Fields& f) {
  f("goldText", goldText);
  f("silverText", silverText);
}

void SuccessDialogueBox::SetText(int gold, int silver) {
  if (goldText) goldText->text = std::to_string(gold);
  if (silverText) silverText->text = std::to_string(silver);
}
