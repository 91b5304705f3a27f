/*
 * Multiplies the graphic's colour by its state tint, channel by channel; the tint itself is not
 * reflected.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Fields.h"

namespace eng {

Color Graphic::ShownColor() const {
  return {color.r * stateTint_.r, color.g * stateTint_.g, color.b * stateTint_.b, color.a * stateTint_.a};
}

void Graphic::Reflect(Fields& f) {
  f("color", color);
  f("raycastTarget", raycastTarget);
}

}  // namespace eng
