/*
 * Creates a Box2D weld joint from the frame that Joint2D prepares, and sets its angular spring
 * whenever Joint2D syncs a connected joint.
 */
#include "engine/physics/FixedJoint2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/physics/internal/JointFrame.h"

namespace eng {

TB_REGISTER_COMPONENT(FixedJoint2D);

void FixedJoint2D::Reflect(Fields& f) {
  Joint2D::Reflect(f);
  f("frequency", frequency);
  f("dampingRatio", dampingRatio);
}

b2Joint* FixedJoint2D::CreateJoint(b2World& world, const JointFrame& frame) {
  b2WeldJointDef def = frame.Definition<b2WeldJointDef>();
  return world.CreateJoint(&def);
}

void FixedJoint2D::ApplySettings(b2Joint& joint, bool, bool) {
  // Zero stiffness makes the weld rigid, so a zero, negative or non-finite frequency holds firmly.
  float stiffness = 0, damping = 0;
  // The stiffness depends on the bodies' inertia, so working it out at every sync follows mass
  // changes.
  if (std::isfinite(frequency) && frequency > 0)
    b2AngularStiffness(stiffness, damping, frequency, std::isfinite(dampingRatio) ? std::max(0.0f, dampingRatio) : 0,
                       joint.GetBodyA(), joint.GetBodyB());
  auto& weld = static_cast<b2WeldJoint&>(joint);
  weld.SetStiffness(stiffness);
  weld.SetDamping(damping);
}

}  // namespace eng
