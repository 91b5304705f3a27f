#pragma once
#include <box2d/box2d.h>

namespace eng {

/// Everything a joint needs from its base class to make its Box2D joint, already in Box2D terms:
/// anchors in each body's frame with mirroring applied, the reference angle in radians.
struct JointFrame {
  b2Body* bodyA = nullptr;  // the joint's own body
  b2Body* bodyB = nullptr;  // the connected body, or the world's ground body
  b2Vec2 localAnchorA;
  b2Vec2 localAnchorB;
  float referenceAngle = 0;
  bool collideConnected = false;

  /// Fills the fields every Box2D joint definition shares.
  template <class Def>
  Def Definition() const {
    Def def;
    def.bodyA = bodyA;
    def.bodyB = bodyB;
    def.localAnchorA = localAnchorA;
    def.localAnchorB = localAnchorB;
    def.referenceAngle = referenceAngle;
    def.collideConnected = collideConnected;
    return def;
  }
};

}  // namespace eng
