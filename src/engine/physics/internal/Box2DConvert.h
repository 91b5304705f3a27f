#pragma once
#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Math.h"

namespace eng {

class Collider2D;

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 ToVec2(const b2Vec2& v) { return {v.x, v.y}; }
/// The collider a fixture was made for (every fixture of the engine has one).
inline Collider2D& ColliderOf(const b2Fixture& fixture) {
  return *reinterpret_cast<Collider2D*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}
inline bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace eng
