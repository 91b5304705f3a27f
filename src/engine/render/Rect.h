#pragma once
#include <algorithm>
#include <array>

#include "engine/core/Math.h"

namespace eng {

/// An axis-aligned rectangle by its smallest corner and its size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  bool operator==(const Rect&) const = default;

  /// The corners under a matrix: (x, y) first, then (x + width, y), the far corner, (x, y + height).
  std::array<Vec2, 4> Corners(const Affine2& m) const {
    return {m.Apply({x, y}), m.Apply({x + width, y}), m.Apply({x + width, y + height}), m.Apply({x, y + height})};
  }

  /// The overlap of two rectangles (empty, with zero size, when they do not meet).
  static Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  /// The smallest rectangle holding the given points.
  template <class Points>
  static Rect Enclosing(const Points& points) {
    Vec2 lo = *std::begin(points), hi = lo;
    for (Vec2 p : points) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
};

}  // namespace eng
