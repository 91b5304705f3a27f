/*
 * Collects the convex pieces of one collider and turns them into Box2D fixtures. The Add calls
 * check their input and append pieces; the first problem is kept. CreateFixtures then gives back
 * an empty list if there was a problem, so one bad piece stops the whole collider, not just
 * itself.
 */
#include "engine/physics/ColliderShapes.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Box2DConvert.h"
#include "engine/physics/ConvexOutline.h"

namespace eng {

void ColliderShapes::Fail(std::string problem) {
  if (problem_.empty()) problem_ = std::move(problem);
}

void ColliderShapes::AddCircle(Vec2 center, float radius, float densityScale) {
  // Written as a negated range test so that a NaN radius, for which every comparison is false, is
  // refused too.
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

void ColliderShapes::AddPolygon(const std::vector<Vec2>& points, float skin) {
  if (auto problem = OutlineProblem(points)) {
    Fail(*problem);
    return;
  }
  // A fan from the first corner keeps every piece convex and the pieces from overlapping.
  const size_t n = points.size();
  const size_t perPiece = b2_maxPolygonVertices - 1;  // corners after the shared first one
  // Neighbouring pieces share an edge from the first corner, hence the step of one less than
  // perPiece. With 8 corners per piece, a 10-corner outline gives 0,1..7 and then 0,7,8,9; an
  // 8-corner one ends after a single piece.
  for (size_t first = 1; first + 1 < n; first += perPiece - 1) {
    Piece piece;
    piece.radius = skin;
    piece.points.push_back(points[0]);
    for (size_t i = first; i < std::min(n, first + perPiece); ++i) piece.points.push_back(points[i]);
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
  AddPolygon({center + Vec2{-h.x, -h.y}, center + Vec2{h.x, -h.y}, center + Vec2{h.x, h.y}, center + Vec2{-h.x, h.y}},
             skin);
}

std::vector<b2Fixture*> ColliderShapes::CreateFixtures(b2Body& body, const ShapePlacement& placement,
                                                       b2FixtureDef def) const {
  std::vector<b2Fixture*> fixtures;
  if (!problem_.empty()) return fixtures;
  // def.density is overwritten for each piece, so the scales must multiply this saved value and
  // not pile up.
  const float density = def.density;
  for (const Piece& piece : pieces_) {
    def.density = density * piece.densityScale;
    if (piece.circle) {
      b2CircleShape circle;
      circle.m_p = ToB2(placement.Apply(piece.center));
      circle.m_radius = piece.radius;
      def.shape = &circle;
      // Box2D clones the shape, so the local one may go out of scope after this call.
      fixtures.push_back(body.CreateFixture(&def));
      continue;
    }
    b2Vec2 corners[b2_maxPolygonVertices];
    const int count = static_cast<int>(piece.points.size());
    for (int i = 0; i < count; ++i) corners[i] = ToB2(placement.Apply(piece.points[i]));
    b2PolygonShape polygon;
    polygon.Set(corners, count);  // takes the hull, which also puts a mirrored outline back in order
    polygon.m_radius = piece.radius;
    def.shape = &polygon;
    fixtures.push_back(body.CreateFixture(&def));
  }
  return fixtures;
}

}  // namespace eng
