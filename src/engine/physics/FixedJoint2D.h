#pragma once
#include "engine/physics/Joint2D.h"

namespace eng {

/// Welds the two bodies together in the pose they had when the joint first connected.
class FixedJoint2D final : public Joint2D {
  TB_COMPONENT(FixedJoint2D)

 public:
  float frequency = 0;     // Hz of the angular spring; 0 holds rigidly
  float dampingRatio = 0;  // of that spring, 0..1

  void Reflect(Fields& f) override;

 protected:
  b2Joint* CreateJoint(b2World& world, const JointFrame& frame) override;
  void ApplySettings(b2Joint& joint, bool mirrored, bool madeNow) override;
};

}  // namespace eng
