/*
 * Creates a Box2D revolute joint and translates between its radians and the component's degrees.
 * Joint2D decides when to build; ApplySettings then pushes limits and motor, and the getters read
 * the live joint back. For a mirrored body the signs are turned both ways, so callers keep working
 * in the unmirrored sense.
 */
#include "engine/physics/HingeJoint2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/physics/internal/JointFrame.h"

namespace eng {

TB_REGISTER_COMPONENT(HingeJoint2D);

namespace {
float Finite(float value) { return std::isfinite(value) ? value : 0.0f; }
}  // namespace

void HingeJoint2D::Reflect(Fields& f) {
  Joint2D::Reflect(f);
  f("useLimits", useLimits);
  f("lowerAngle", lowerAngle);
  f("upperAngle", upperAngle);
  f("useMotor", useMotor);
  f("motorSpeed", motorSpeed);
  f("maxMotorTorque", maxMotorTorque);
  f.StateValue("jointAngle", JointAngle());
  f.StateValue("jointSpeed", JointSpeed());
}

// Uses the mirroring the joint was built with, since BoxAngle is measured against that joint.
float HingeJoint2D::JointAngle() const { return (builtMirrored_ ? -1.0f : 1.0f) * BoxAngle() * RAD_TO_DEG; }

float HingeJoint2D::JointSpeed() const {
  if (!joint_) return 0;
  return (builtMirrored_ ? -1.0f : 1.0f) * static_cast<b2RevoluteJoint*>(joint_)->GetJointSpeed() * RAD_TO_DEG;
}

b2Joint* HingeJoint2D::CreateJoint(b2World& world, const JointFrame& frame) {
  b2RevoluteJointDef def = frame.Definition<b2RevoluteJointDef>();
  return world.CreateJoint(&def);
}

void HingeJoint2D::ApplySettings(b2Joint& joint, bool mirrored, bool madeNow) {
  const bool changed =
      applied_.Update(useLimits, lowerAngle, upperAngle, useMotor, motorSpeed, maxMotorTorque, mirrored);
  // A joint made just now has none of these settings yet, so it needs them even when no value
  // changed.
  if (!changed && !madeNow) return;
  auto& hinge = static_cast<b2RevoluteJoint&>(joint);
  // Box2D requires lower <= upper, so limits given the wrong way round are sorted.
  float lower = std::min(Finite(lowerAngle), Finite(upperAngle)) * DEG_TO_RAD;
  float upper = std::max(Finite(lowerAngle), Finite(upperAngle)) * DEG_TO_RAD;
  // Negating a range also swaps its ends: 10..40 degrees becomes -40..-10.
  if (mirrored) {
    const float mirroredLower = -upper;
    upper = -lower;
    lower = mirroredLower;
  }
  hinge.EnableLimit(useLimits);
  hinge.SetLimits(lower, upper);
  hinge.EnableMotor(useMotor);
  hinge.SetMotorSpeed((mirrored ? -1.0f : 1.0f) * Finite(motorSpeed) * DEG_TO_RAD);
  hinge.SetMaxMotorTorque(std::max(0.0f, Finite(maxMotorTorque)));
}

}  // namespace eng
