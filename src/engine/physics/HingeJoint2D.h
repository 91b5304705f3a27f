#pragma once
#include "engine/core/BuiltFrom.h"
#include "engine/physics/Joint2D.h"

namespace eng {

/// A hinge (revolute joint) at the anchors. Angles are those of the connected body against this
/// one, degrees, counter-clockwise positive, zero at the pose in which the joint first connected.
class HingeJoint2D final : public Joint2D {
  TB_COMPONENT(HingeJoint2D)

 public:
  bool useLimits = false;
  float lowerAngle = 0;    // degrees
  float upperAngle = 359;  // degrees
  bool useMotor = false;
  float motorSpeed = 0;          // degrees per second
  float maxMotorTorque = 10000;  // N m

  void Reflect(Fields& f) override;

  /// Degrees; 0 while not connected.
  float JointAngle() const;
  /// Degrees per second; 0 while not connected.
  float JointSpeed() const;

 protected:
  b2Joint* CreateJoint(b2World& world, const JointFrame& frame) override;
  void ApplySettings(b2Joint& joint, bool mirrored, bool madeNow) override;

 private:
  // Box2D's setters change nothing for the values it has, so the same values need no calls.
  BuiltFrom<bool, float, float, bool, float, float, bool> applied_;
};

}  // namespace eng
