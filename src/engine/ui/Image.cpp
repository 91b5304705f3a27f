/*
 * Draws a flat quad when there is no sprite to show, otherwise the sprite in the same tinted
 * colour, over the whole rectangle or fitted inside it.
 */
#include "engine/ui/Image.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Services.h"
#include "engine/render/internal/Painter.h"
#include "engine/render/internal/SpriteMetrics.h"

namespace eng {

TB_REGISTER_COMPONENT(Image);

namespace {
Rect FitInside(const Rect& box, Vec2 natural) {
  // The smaller ratio keeps both sides inside: a 50x50 sprite in a 200x100 box scales by 2 to
  // 100x100, shifted 50 right. Neither natural side may be zero.
  float scale = std::min(box.width / natural.x, box.height / natural.y);
  Vec2 size = natural * scale;
  return {box.x + (box.width - size.x) * 0.5f, box.y + (box.height - size.y) * 0.5f, size.x, size.y};
}
}  // namespace

void Image::Draw(Painter& painter, const Affine2& toPixels, const Rect& rect) {
  const SpriteRef& shown = ShownSprite();
  if (shown.Empty()) {
    painter.FillQuad(rect.Corners(toPixels), ShownColor());
    return;
  }
  // Stays the full rectangle when the sprite's size is not found.
  Rect area = rect;
  if (preserveAspect)
    if (const auto* info = SpriteMetrics::Find(Service<Content>::Get(), shown.name))
      area = FitInside(rect, info->pixels);
  painter.DrawSprite(shown.name, area.Corners(toPixels), ShownColor());
}

void Image::Reflect(Fields& f) {
  Graphic::Reflect(f);
  f("sprite", sprite);
  f("preserveAspect", preserveAspect);
}

}  // namespace eng
