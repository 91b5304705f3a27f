#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/physics/internal/ColliderShapes.h"
#include "engine/physics/internal/ConvexOutline.h"

namespace eng {

TB_REGISTER_COMPONENT(CapsuleCollider2D);

void CapsuleCollider2D::Reflect(Fields& f) {
  Collider2D::Reflect(f);
  f("size", size).Unit("m").Range(MIN_SHAPE_LENGTH, MAX_SHAPE_LENGTH);
  f.Enum("direction", direction, {"vertical", "horizontal"});
}

// Two end circles and the rectangle between their centres. The circles overlap the rectangle by
// one circle's area in all, so each carries half the density and the capsule's mass comes out right.
void CapsuleCollider2D::BuildShapes(ColliderShapes& shapes, Vec2 scale) const {
  const bool vertical = direction != Direction::horizontal;
  const Vec2 scaled{size.x * scale.x, size.y * scale.y};
  const Vec2 center{offset.x * scale.x, offset.y * scale.y};
  const float radius = 0.5f * (vertical ? scaled.x : scaled.y);
  const float halfLength = 0.5f * (vertical ? scaled.y : scaled.x) - radius;
  if (!(halfLength > 0.5f * MIN_SHAPE_LENGTH)) {
    shapes.AddCircle(center, radius);
    return;
  }
  const Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0};
  shapes.AddCircle(center + axis * halfLength, radius, 0.5f);
  shapes.AddCircle(center - axis * halfLength, radius, 0.5f);
  // The rectangle's rounding skin would stick out past the circles; keep it inside.
  const float skin = std::min(b2_polygonRadius, 0.5f * radius);
  const float across = 2 * (radius - skin);
  shapes.AddBox(center, vertical ? Vec2{across, 2 * halfLength} : Vec2{2 * halfLength, across}, skin);
}

}  // namespace eng
