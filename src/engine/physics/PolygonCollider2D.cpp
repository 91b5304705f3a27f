/*
 * Passes the outline to the field system under "points" and, moved and scaled, to the shape
 * builder.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/physics/internal/ColliderShapes.h"
#include "engine/physics/internal/ConvexOutline.h"

namespace eng {

TB_REGISTER_COMPONENT(PolygonCollider2D);

void PolygonCollider2D::Reflect(Fields& f) {
  Collider2D::Reflect(f);
  ConvexOutlineField outline(points);
  f.Field("points", outline, true);
}

void PolygonCollider2D::BuildShapes(ColliderShapes& shapes, Vec2 scale) const {
  std::vector<Vec2> scaled;
  scaled.reserve(points.size());
  // The offset is scaled too: point 0.5, offset 1 and scale 2 give 3, not 2.
  for (Vec2 p : points) scaled.push_back({(p.x + offset.x) * scale.x, (p.y + offset.y) * scale.y});
  shapes.AddPolygon(scaled);
}

}  // namespace eng
