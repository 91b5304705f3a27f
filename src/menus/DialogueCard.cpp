/*
 * Copies one line of dialogue into the card's widgets, skipping those that are not set; LevelMenu
 * calls it right after it creates a card.
 */
#include "menus/DialogueCard.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

TB_REGISTER_COMPONENT(DialogueCard);

void DialogueCard::SetDialogue(const DialogueStruct& line) {
  if (image) image->sprite = line.thumbnail;
  if (nameText) nameText->text = line.name;
  if (dialogueText) dialogueText->text = line.text;
}

void DialogueCard::Reflect(eng::Fields& f) {
  f("image", image);
  f("nameText", nameText);
  f("dialogueText", dialogueText);
}
