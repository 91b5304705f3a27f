#pragma once
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace eng {

/// Box2D merges corners closer than this, so shorter edges and smaller shapes are refused.
constexpr float MIN_SHAPE_LENGTH = 0.005f;
/// Far beyond any arena; Box2D's own checks fail on shapes this large.
constexpr float MAX_SHAPE_LENGTH = 1000;

/// What is wrong with a polygon outline for a collider (nothing when it is a usable convex shape).
/// Either winding is accepted; any number of points from 3 up.
std::optional<std::string> OutlineProblem(std::span<const Vec2> points);

/// A list of points reflected as a field that refuses concave or degenerate outlines while loading,
/// so bad data stops with a message naming the file and the field.
class ConvexOutlineField final : public FieldAccess {
 public:
  explicit ConvexOutlineField(std::vector<Vec2>& points) : points_(points) {}
  Json Get() const override { return FieldCodec<std::vector<Vec2>>::ToJson(points_); }
  void Set(const Json& value, FieldContext& context) override;

 private:
  std::vector<Vec2>& points_;
};

}  // namespace eng
