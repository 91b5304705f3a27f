/*
 * Gives the base class a circle collider's fields and its single shape.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/physics/internal/ColliderShapes.h"
#include "engine/physics/internal/ConvexOutline.h"

namespace eng {

TB_REGISTER_COMPONENT(CircleCollider2D);

void CircleCollider2D::Reflect(Fields& f) {
  Collider2D::Reflect(f);
  f("radius", radius).Unit("m").Range(MIN_SHAPE_LENGTH, MAX_SHAPE_LENGTH);
}

void CircleCollider2D::BuildShapes(ColliderShapes& shapes, Vec2 scale) const {
  // The offset stretches along each axis, but a circle has one radius: 0.5 at scale (2, 3) becomes
  // 1.5.
  shapes.AddCircle({offset.x * scale.x, offset.y * scale.y}, radius * std::max(scale.x, scale.y));
}

}  // namespace eng
