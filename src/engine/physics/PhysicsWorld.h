#pragma once
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace eng {

// Placeholder until the Box2D world lands: steps nothing.
class PhysicsWorld : public SceneObserver {
 public:
  explicit PhysicsWorld(Scene&) {}
  void Step(float) {}
  bool InterpolatedPose(const GameObject&, float, Vec2*, float*) const { return false; }
};

}  // namespace eng
