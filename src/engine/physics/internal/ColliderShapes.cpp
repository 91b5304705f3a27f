/*
 * Collects the circles and convex polygons of one collider in local coordinates, then turns them
 * into Box2D fixtures. Input that fails a check adds no piece but records a problem, and until
 * Clear a recorded problem keeps CreateFixtures from adding anything, even for the good pieces.
 * The body's frame enters only in CreateFixtures, where each point passes through the placement.
 */
#include "engine/physics/internal/ColliderShapes.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/internal/Box2DConvert.h"
#include "engine/physics/internal/ConvexOutline.h"

namespace eng {

void ColliderShapes::Clear() {
  pieces_.clear();
  problem_.clear();
}

void ColliderShapes::Fail(std::string problem) {
  // The first problem is kept; later ones are dropped until Clear.
  if (problem_.empty()) problem_ = std::move(problem);
}

void ColliderShapes::AddCircle(Vec2 center, float radius, float densityScale) {
  // The range test is negated so that a NaN radius, which fails both comparisons, is refused too.
  if (!IsFinite(center) || !(radius >= MIN_SHAPE_LENGTH && radius <= MAX_SHAPE_LENGTH)) {
    Fail("the radius is too small, too large or not a number");
    return;
  }
  Piece piece;
  piece.circle = true;
  piece.center = center;
  piece.radius = radius;
  piece.densityScale = densityScale;
  pieces_.push_back(std::move(piece));
}

void ColliderShapes::AddPolygon(std::span<const Vec2> points, float skin) {
  if (auto problem = OutlineProblem(points)) {
    Fail(*problem);
    return;
  }
  // A fan from the first corner keeps every piece convex and the pieces from overlapping.
  const size_t n = points.size();
  const size_t perPiece = b2_maxPolygonVertices - 1;  // corners after the shared first one
  // Ten corners with 8 per piece: first = 1 takes corners 0 and 1 to 7, first = 7 takes 0 and 7 to
  // 9. Stepping by perPiece - 1 repeats corner 7, so neighbours share the edge from 0 to 7 and
  // leave no gap.
  for (size_t first = 1; first + 1 < n; first += perPiece - 1) {
    Piece piece;
    piece.radius = skin;
    piece.points[piece.pointCount++] = points[0];
    for (size_t i = first; i < std::min(n, first + perPiece); ++i) piece.points[piece.pointCount++] = points[i];
    pieces_.push_back(std::move(piece));
  }
}

void ColliderShapes::AddBox(Vec2 center, Vec2 size, float skin) {
  if (!(size.x >= MIN_SHAPE_LENGTH && size.y >= MIN_SHAPE_LENGTH && size.x <= MAX_SHAPE_LENGTH &&
        size.y <= MAX_SHAPE_LENGTH)) {
    Fail("the size is too small, too large or not a number");
    return;
  }
  Vec2 h = size * 0.5f;
  const Vec2 corners[] = {center + Vec2{-h.x, -h.y}, center + Vec2{h.x, -h.y}, center + Vec2{h.x, h.y},
                          center + Vec2{-h.x, h.y}};
  AddPolygon(corners, skin);
}

void ColliderShapes::CreateFixtures(b2Body& body, const ShapePlacement& placement, b2FixtureDef def,
                                    std::vector<b2Fixture*>& fixtures) const {
  if (!problem_.empty()) return;
  const float density = def.density;
  for (const Piece& piece : pieces_) {
    // def is reused for each piece, so the scale starts from the saved density; scaling
    // def.density in place would compound.
    def.density = density * piece.densityScale;
    if (piece.circle) {
      b2CircleShape circle;
      circle.m_p = ToB2(placement.Apply(piece.center));
      circle.m_radius = piece.radius;
      // CreateFixture clones the shape, so a local one is enough.
      def.shape = &circle;
      fixtures.push_back(body.CreateFixture(&def));
      continue;
    }
    b2Vec2 corners[b2_maxPolygonVertices];
    for (int i = 0; i < piece.pointCount; ++i) corners[i] = ToB2(placement.Apply(piece.points[i]));
    b2PolygonShape polygon;
    polygon.Set(corners, piece.pointCount);  // takes the hull, which also puts a mirrored outline back in order
    polygon.m_radius = piece.radius;
    def.shape = &polygon;
    fixtures.push_back(body.CreateFixture(&def));
  }
}

}  // namespace eng
