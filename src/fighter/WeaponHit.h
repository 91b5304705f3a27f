#pragma once
#include "engine/core/Math.h"

class Ninja;

/// A blow that passed the hit rule, as the attacker's `landedHit` signal tells it: from a piece
/// of its rig or from something it launched (a projectile, a blast).
struct WeaponHit {
  Ninja& attacker;
  Ninja& struck;
  eng::Vec2 point;  ///< the first contact point, world metres
  float damage;     ///< the piece's own damage, before the attacker's factors
};
