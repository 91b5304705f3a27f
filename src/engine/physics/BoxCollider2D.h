#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

/// A rectangle of `size` around the offset; `edgeRadius` rounds its corners and grows it by that much.
class BoxCollider2D final : public Collider2D {
  TB_COMPONENT(BoxCollider2D)

 public:
  Vec2 size{1, 1};
  float edgeRadius = 0;

  void Reflect(Fields& f) override;

 protected:
  void BuildShapes(ColliderShapes& shapes, Vec2 scale) const override;
  bool ShapeDiffersFromBuilt() const override { return built_.Differs(size, edgeRadius); }
  void RememberBuiltShape() override { built_.Remember(size, edgeRadius); }

 private:
  BuiltFrom<Vec2, float> built_;
};

}  // namespace eng
