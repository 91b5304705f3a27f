/*
 * Holds the field list of a dialogue line and the portrait swap for a change of suit. Dressed
 * works on a copy and replaces the portrait only if it equals the listed suit's picture, so other
 * portraits stay, as they do when the worn suit has no picture.
 */
#include "progression/DialogueStruct.h"

#include "engine/core/Services.h"
#include "progression/SuitImageManager.h"

DialogueStruct DialogueStruct::Dressed(int listed, int worn) const {
  DialogueStruct line = *this;
  const SuitImageManager* images = eng::Service<SuitImageManager>::Find();
  if (images == nullptr || listed == worn || thumbnail != images->GetImage(listed)) return line;
  if (eng::SpriteRef picture = images->GetImage(worn); !picture.Empty()) line.thumbnail = picture;
  return line;
}

void DialogueStruct::Reflect(eng::Fields& f) {
  f("thumbnail", thumbnail);
  f("name", name);
  f("text", text);
  f("right", right);
}
