/*
 * Checks that a point list can serve as a convex collider shape and describes the first problem it
 * meets. Later tests lean on earlier ones: three or more finite, spaced points, then an area whose
 * sign gives the winding, then the turn at each corner, then the total turn. Set runs them on a
 * decoded copy, so a refused outline leaves the bound points as they were.
 */
#include "engine/physics/internal/ConvexOutline.h"

#include <cmath>

namespace eng {

namespace {
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

std::string PointText(size_t i) { return "point " + std::to_string(i); }
}  // namespace

std::optional<std::string> OutlineProblem(std::span<const Vec2> points) {
  const size_t n = points.size();
  if (n < 3) return "a polygon needs at least 3 points, got " + std::to_string(n);
  for (size_t i = 0; i < n; ++i) {
    // Written as a negated <= because NaN fails the comparison and so lands here too.
    if (!(std::fabs(points[i].x) <= MAX_SHAPE_LENGTH && std::fabs(points[i].y) <= MAX_SHAPE_LENGTH))
      return PointText(i) + " is not a number or lies farther than " + std::to_string(int(MAX_SHAPE_LENGTH)) + " m out";
    if (Vec2::Distance(points[i], points[(i + 1) % n]) < MIN_SHAPE_LENGTH)
      return PointText(i) + " and the next one are too close together";
  }
  float area2 = 0;
  for (size_t i = 0; i < n; ++i) area2 += Cross(points[i], points[(i + 1) % n]);
  if (std::fabs(area2) * 0.5f < MIN_SHAPE_LENGTH * MIN_SHAPE_LENGTH) return std::string("the polygon has no area");
  const float winding = area2 > 0 ? 1.0f : -1.0f;
  for (size_t i = 0; i < n; ++i) {
    Vec2 previous = points[(i + n - 1) % n], corner = points[i], next = points[(i + 1) % n];
    // Multiplying by the winding makes a convex corner positive for clockwise and
    // counter-clockwise outlines alike.
    float turn = Cross(corner - previous, next - corner) * winding;
    if (turn < -1e-6f) return "the polygon is concave at " + PointText(i) + "; split it into convex polygons";
    if (turn <= 1e-6f) return PointText(i) + " lies on a straight line with its neighbours; leave it out";
  }
  // A star drawn with every corner turning the same way still loops more than once.
  float turned = 0;
  for (size_t i = 0; i < n; ++i) {
    Vec2 a = points[(i + 1) % n] - points[i], b = points[(i + 2) % n] - points[(i + 1) % n];
    turned += std::atan2(Cross(a, b), a.Dot(b));
  }
  // A simple convex outline turns through 2 pi in all; a five-pointed star turns through 4 pi.
  if (std::fabs(turned) > 2.0f * 3.14159265f + 0.01f) return std::string("the polygon crosses itself");
  return std::nullopt;
}

void ConvexOutlineField::Set(const Json& value, FieldContext& context) {
  std::vector<Vec2> points;
  FieldCodec<std::vector<Vec2>>::FromJson(value, points, context);
  if (auto problem = OutlineProblem(points)) throw FieldError(*problem);
  points_ = std::move(points);
}

}  // namespace eng
