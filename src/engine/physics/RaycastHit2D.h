#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class Collider2D;

/// The first collider a ray meets.
struct RaycastHit2D {
  Ref<Collider2D> collider;
  Vec2 point;
  Vec2 normal;         // of the surface at the point, pointing back along the ray
  float distance = 0;  // metres from the ray's origin
};

}  // namespace eng
