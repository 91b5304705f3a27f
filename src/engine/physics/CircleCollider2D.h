#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

/// A circle around the offset; the larger of the two scale factors sizes it.
class CircleCollider2D final : public Collider2D {
  TB_COMPONENT(CircleCollider2D)

 public:
  float radius = 0.5f;

  void Reflect(Fields& f) override;

 protected:
  void BuildShapes(ColliderShapes& shapes, Vec2 scale) const override;
  void AppendShapeParameters(std::vector<float>& out) const override;
};

}  // namespace eng
