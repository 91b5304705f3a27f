/*
 * Derives a sprite's size and boxes from its SVG header and lists the component's fields by name.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Services.h"
#include "engine/render/internal/SpriteMetrics.h"

namespace eng {

TB_REGISTER_COMPONENT(SpriteRenderer);

Vec2 SpriteRenderer::Size() const {
  const SpriteMetrics::Info* info = SpriteMetrics::Find(Service<Content>::Get(), sprite.name);
  return info ? info->WorldSize() : Vec2{};
}

Rect SpriteRenderer::LocalRect() const {
  Vec2 size = Size();
  return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
}

// All four corners count, as rotation can make any of them outermost: a 1 by 1 square turned 45
// degrees needs a box about 1.41 wide.
Rect SpriteRenderer::Bounds() const { return Rect::Enclosing(LocalRect().Corners(transform().WorldMatrix())); }

void SpriteRenderer::Reflect(Fields& f) {
  f("sprite", sprite);
  f("color", color);
  f("flipX", flipX);
  f("sortingOrder", sortingOrder);
}

}  // namespace eng
