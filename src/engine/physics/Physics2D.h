#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/physics/PhysicsWorld.h"

namespace eng {

/// Game code's door to the running engine's physics world (see PhysicsWorld for the details).
class Physics2D {
 public:
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  /// Applies a collision rule set named in data/physics/layers.json, such as "fight".
  /// False (logged) when there is no set of that name.
  static bool ApplyLayerRules(const std::string& ruleSet);
  /// The number of a layer named in data/physics/layers.json; -1 (logged) when none has the name.
  static int NameToLayer(const std::string& name);
  static void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
  static bool GetIgnoreCollision(const Collider2D* a, const Collider2D* b);
  static Vec2 Gravity();
  static void SetGravity(Vec2 gravity);
  static std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance,
                                             uint32_t layerMask = PhysicsWorld::ALL_LAYERS);
  static Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = PhysicsWorld::ALL_LAYERS);
};

}  // namespace eng
