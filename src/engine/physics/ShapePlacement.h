#pragma once
#include "engine/core/Math.h"

namespace eng {

class Transform;

/// Where an object sits in the frame of the body it belongs to: a rigid offset, a rotation
/// and whether it is mirrored. Scale is left out on purpose: sizes are taken when a collider is built.
struct ShapePlacement {
  Vec2 origin;
  float degrees = 0;
  bool mirrored = false;

  /// The pose of `part` in the frame of `body` (the same transform gives the body's own placement).
  static ShapePlacement Of(const Transform& part, const Transform& body);
  /// A point in the part's local frame (already scaled) expressed in the body's frame.
  Vec2 Apply(Vec2 local) const;
  /// Equal up to rounding, so a teleport that leaves the part in place rebuilds nothing.
  bool Near(const ShapePlacement& other) const;
};

}  // namespace eng
