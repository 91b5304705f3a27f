#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace eng {

/// A convex polygon through `points` (local frame, either winding) moved by the offset.
/// Data with a concave or degenerate outline is refused when it loads; split such shapes into
/// several convex polygon colliders.
class PolygonCollider2D final : public Collider2D {
  TB_COMPONENT(PolygonCollider2D)

 public:
  std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

  void Reflect(Fields& f) override;

 protected:
  void BuildShapes(ColliderShapes& shapes, Vec2 scale) const override;
  bool ShapeDiffersFromBuilt() const override { return built_.Differs(points); }
  void RememberBuiltShape() override { built_.Remember(points); }

 private:
  BuiltFrom<std::vector<Vec2>> built_;
};

}  // namespace eng
