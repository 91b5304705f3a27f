/*
 * Turns the difference between two world poses into an offset in the body's frame, maps points of
 * the part through it, and compares two such placements within small tolerances.
 */
#include "engine/physics/ShapePlacement.h"

#include "engine/core/Transform.h"

namespace eng {

namespace {
constexpr float SAME_POSITION = 1e-5f;
constexpr float SAME_DEGREES = 1e-3f;
}  // namespace

ShapePlacement ShapePlacement::Of(const Transform& part, const Transform& body) {
  ShapePlacement placement;
  placement.mirrored = part.WorldMirrored();
  if (&part == &body) return placement;
  placement.origin = Rotate(part.Position().XY() - body.Position().XY(), -body.Rotation());
  placement.degrees = DeltaAngle(body.Rotation(), part.Rotation());
  return placement;
}

Vec2 ShapePlacement::Apply(Vec2 local) const {
  // The flip must come before the turn, because it negates the part's own x axis, not the body's.
  if (mirrored) local.x = -local.x;
  return origin + (degrees == 0 ? local : Rotate(local, degrees));
}

bool ShapePlacement::Near(const ShapePlacement& other) const {
  return mirrored == other.mirrored && Vec2::Distance(origin, other.origin) < SAME_POSITION &&
         std::fabs(DeltaAngle(degrees, other.degrees)) < SAME_DEGREES;
}

}  // namespace eng
