#pragma once
#include <box2d/box2d.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ShapePlacement.h"

namespace eng {

/// The convex pieces one collider is made of, in its object's scaled local frame.
/// Colliders describe themselves here; the pieces then become fixtures on the body. A collider
/// keeps one and clears it for each build, so that rebuilding (at every hurt) allocates nothing.
class ColliderShapes {
 public:
  /// Forgets the pieces and any problem, keeping the room they took.
  void Clear();
  /// densityScale lets overlapping pieces (a capsule's end caps) share one density honestly.
  void AddCircle(Vec2 center, float radius, float densityScale = 1);
  /// A convex outline in either winding; more than Box2D's 8 corners become a fan of pieces.
  /// `skin` is the rounding radius Box2D keeps around the outline.
  void AddPolygon(std::span<const Vec2> points, float skin = b2_polygonRadius);
  void AddBox(Vec2 center, Vec2 size, float skin = b2_polygonRadius);
  /// Marks the collider as unbuildable with a message for the log.
  void Fail(std::string problem);
  const std::string& Problem() const { return problem_; }

  /// Creates one fixture per piece and adds them to `fixtures`; `def` carries the material,
  /// filter data and user data.
  void CreateFixtures(b2Body& body, const ShapePlacement& placement, b2FixtureDef def,
                      std::vector<b2Fixture*>& fixtures) const;

 private:
  struct Piece {
    bool circle = false;
    Vec2 center;
    float radius = 0;  // the circle's radius, or a polygon's skin
    std::array<Vec2, b2_maxPolygonVertices> points{};
    int pointCount = 0;
    float densityScale = 1;
  };
  std::vector<Piece> pieces_;
  std::string problem_;
};

}  // namespace eng
