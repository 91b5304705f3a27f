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
  bool ShapeDiffersFromBuilt() const override { return built_.Differs(radius); }
  void RememberBuiltShape() override { built_.Remember(radius); }

 private:
  BuiltFrom<float> built_;
};

}  // namespace eng
