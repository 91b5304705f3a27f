#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

/// A capsule: a rectangle with round ends, `size` wide and long along `direction`.
/// When the length is no more than the width it is a circle.
class CapsuleCollider2D final : public Collider2D {
  TB_COMPONENT(CapsuleCollider2D)

 public:
  enum class Direction { vertical, horizontal };

  Vec2 size{0.5f, 1};
  Direction direction = Direction::vertical;

  void Reflect(Fields& f) override;

 protected:
  void BuildShapes(ColliderShapes& shapes, Vec2 scale) const override;
  bool ShapeDiffersFromBuilt() const override { return built_.Differs(size, direction); }
  void RememberBuiltShape() override { built_.Remember(size, direction); }

 private:
  BuiltFrom<Vec2, Direction> built_;
};

}  // namespace eng
