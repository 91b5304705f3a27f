#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class Collider2D;
class GameObject;

struct ContactPoint {
  Vec2 point;
  Vec2 normal;  // from the receiving collider towards the other one
};

/// What a contact or trigger hook is told about the other side.
struct Collision {
  Ref<Collider2D> collider;            // the other collider
  Ref<Collider2D> ownCollider;         // the receiving collider
  Ref<GameObject> gameObject;          // owner of the other collider's body (or the collider's object)
  std::string tag;                     // that object's tag
  std::vector<ContactPoint> contacts;  // empty for triggers
  Vec2 relativeVelocity;
};

}  // namespace eng
