#pragma once
#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ShapePlacement.h"

namespace eng {

/// The convex pieces one collider is made of, in its object's scaled local frame.
/// Colliders describe themselves here; the pieces then become fixtures on the body.
class ColliderShapes {
 public:
  /// densityScale lets overlapping pieces (a capsule's end caps) share one density honestly.
  void AddCircle(Vec2 center, float radius, float densityScale = 1);
  /// A convex outline in either winding; more than Box2D's 8 corners become a fan of pieces.
  /// `skin` is the rounding radius Box2D keeps around the outline.
  void AddPolygon(const std::vector<Vec2>& points, float skin = b2_polygonRadius);
  void AddBox(Vec2 center, Vec2 size, float skin = b2_polygonRadius);
  /// Marks the collider as unbuildable with a message for the log.
  void Fail(std::string problem);
  const std::string& Problem() const { return problem_; }

  /// Creates one fixture per piece; `def` carries the material, filter data and user data.
  std::vector<b2Fixture*> CreateFixtures(b2Body& body, const ShapePlacement& placement, b2FixtureDef def) const;

 private:
  struct Piece {
    bool circle = false;
    Vec2 center;
    float radius = 0;  // the circle's radius, or a polygon's skin
    std::vector<Vec2> points;
    float densityScale = 1;
  };
  std::vector<Piece> pieces_;
  std::string problem_;
};

}  // namespace eng
