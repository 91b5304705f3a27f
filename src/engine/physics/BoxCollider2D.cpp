/*
 * Describes a box collider's editable fields and turns them into one rounded box, for the base
 * class to build fixtures from.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/physics/internal/ColliderShapes.h"
#include "engine/physics/internal/ConvexOutline.h"

namespace eng {

TB_REGISTER_COMPONENT(BoxCollider2D);

void BoxCollider2D::Reflect(Fields& f) {
  Collider2D::Reflect(f);
  f("size", size).Unit("m").Range(MIN_SHAPE_LENGTH, MAX_SHAPE_LENGTH);
  f("edgeRadius", edgeRadius).Unit("m").Range(0, MAX_SHAPE_LENGTH);
}

void BoxCollider2D::BuildShapes(ColliderShapes& shapes, Vec2 scale) const {
  // The larger scale factor applies: 0.1 m at scale (2, 3) rounds by 0.3 m. A non-finite radius
  // counts as 0, leaving b2_polygonRadius.
  const float rounding = std::isfinite(edgeRadius) ? edgeRadius * std::max(scale.x, scale.y) : 0;
  shapes.AddBox({offset.x * scale.x, offset.y * scale.y}, {size.x * scale.x, size.y * scale.y},
                std::max(b2_polygonRadius, rounding));
}

}  // namespace eng
