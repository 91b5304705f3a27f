/*
 * Paints the listed images and texts in the highlight colours. The previous colours are not kept,
 * so a row cannot be turned back. The reward labels are only held here; DailyBattleElement fills
 * them.
 */
#include "menus/HighlightElement.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

TB_REGISTER_COMPONENT(HighlightElement);

void HighlightElement::Highlight() {
  for (auto& image : background)
    if (image) image->color = backgroundColour;
  for (auto& text : foreground)
    if (text) text->color = foregroundColour;
}

void HighlightElement::Reflect(eng::Fields& f) {
  f("background", background);
  f("foreground", foreground);
  f("goldText", goldText);
  f("silverText", silverText);
  f("backgroundColour", backgroundColour);
  f("foregroundColour", foregroundColour);
  f.Action("Highlight", &HighlightElement::Highlight);
}
