/*
 * Keeps a Box2D joint in line with the component's fields and its two bodies. Each Sync checks
 * whether the joint can exist, settles the connected anchor, rebuilds if any input differs from
 * the built* copies, and then lets the subclass apply its settings. RememberAngle has to run
 * before the bodies are moved, because a rebuild reads the stored angle to carry the joint through
 * a change of mirroring.
 */
#include "engine/physics/Joint2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/internal/Box2DConvert.h"
#include "engine/physics/internal/JointFrame.h"

namespace eng {

namespace {
constexpr float TWO_PI = 6.28318531f;

// Its own inverse, so the same call converts into a mirrored body's frame and back.
Vec2 MirrorX(Vec2 v, bool mirrored) { return mirrored ? Vec2{-v.x, v.y} : v; }
// Brings an angle into -pi..pi: 4 rad becomes about -2.28.
float WrapRadians(float angle) { return angle - TWO_PI * std::round(angle / TWO_PI); }
}  // namespace

void Joint2D::Reflect(Fields& f) {
  f("connectedBody", connectedBody);
  f("anchor", anchor);
  f("connectedAnchor", connectedAnchor);
  f("autoConfigureConnectedAnchor", autoConfigureConnectedAnchor);
  f("enableCollision", enableCollision);
}

void Joint2D::OnEnable() {
  world_ = &Service<PhysicsWorld>::Get();
  world_->Register(*this);
}

void Joint2D::OnDisable() {
  if (!world_) return;
  // Must come before world_ is cleared, as Release needs it to destroy the joint.
  Release();
  world_->Unregister(*this);
  world_ = nullptr;
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) { connectedBody = body; }

Joint2D* Joint2D::Of(const b2Joint& joint) {
  return reinterpret_cast<Joint2D*>(const_cast<b2Joint&>(joint).GetUserData().pointer);
}

void Joint2D::Release() {
  if (joint_ && world_) world_->World().DestroyJoint(joint_);
  joint_ = nullptr;
}

float Joint2D::BoxAngle() const {
  // Not wrapped, so full turns add up.
  return joint_ ? joint_->GetBodyB()->GetAngle() - joint_->GetBodyA()->GetAngle() - builtReference_ : 0;
}

void Joint2D::RememberAngle() { rememberedAngle_ = BoxAngle(); }

bool Joint2D::CanConnect(Rigidbody2D* own, Rigidbody2D* other) {
  const char* problem = !own           ? "needs a Rigidbody2D on its object"
                        : other == own ? "is connected to its own body"
                                       : nullptr;
  if (problem) {
    // Sync comes here again and again, so the message is logged once per component.
    if (!problemLogged_) LogError(std::string(TypeName()) + " on \"" + gameObject().name + "\" " + problem);
    problemLogged_ = true;
    return false;
  }
  // A body not made yet is no error; a later Sync tries again.
  if (!own->HasBody() || (other && !other->HasBody())) return false;
  // Without a connected body the joint goes to the world only if it never had one.
  return other || !wasConnectedToBody_;
}

void Joint2D::Sync() {
  Rigidbody2D* own = GetComponent<Rigidbody2D>();
  Rigidbody2D* other = connectedBody.Get();
  if (!CanConnect(own, other)) {
    Release();
    return;
  }
  if (other) wasConnectedToBody_ = true;
  // Goes before the comparison below, since it may change connectedAnchor.
  AutoConfigure(*own, other);
  const bool mirrored = own->transform().WorldMirrored();
  const bool connectedMirrored = other && other->transform().WorldMirrored();
  const b2Body* bodyB = other ? other->Body() : &world_->GroundBody();
  const bool unchanged = joint_ && own->Body() == builtBodyA_ && bodyB == builtBodyB_ && mirrored == builtMirrored_ &&
                         connectedMirrored == builtConnectedMirrored_ && anchor == builtAnchor_ &&
                         connectedAnchor == builtConnectedAnchor_ && enableCollision == builtCollision_;
  if (!unchanged) Build(*own, other);
  if (joint_) ApplySettings(*joint_, mirrored, !unchanged);
}

void Joint2D::AutoConfigure(Rigidbody2D& own, Rigidbody2D* other) {
  if (!autoConfigureConnectedAnchor) return;
  // Configures once per pairing of body and anchor. Repeating it as the bodies move would let the
  // joint drift along with them, and would overwrite a connectedAnchor set by hand.
  if (autoConfigured_ && autoConfiguredFor_ == other && autoConfiguredFrom_ == anchor) return;
  const b2Vec2 point = own.Body()->GetWorldPoint(ToB2(MirrorX(anchor, own.transform().WorldMirrored())));
  connectedAnchor =
      other ? MirrorX(ToVec2(other->Body()->GetLocalPoint(point)), other->transform().WorldMirrored()) : ToVec2(point);
  autoConfigured_ = true;
  autoConfiguredFor_ = other;
  autoConfiguredFrom_ = anchor;
}

// The joint angle must not jump when the joint is made again: a mirroring turns it round, a body
// that came back resumes from the stored reference, a new connection starts from zero.
float Joint2D::ReferenceAngle(float relative, bool connectedChanged, bool mirrored) const {
  float jointAngle = 0;
  if (connectedChanged) jointAngle = 0;
  else if (joint_) jointAngle = mirrored != builtMirrored_ ? -rememberedAngle_ : rememberedAngle_;
  else jointAngle = WrapRadians(relative - (mirrored ? -referenceAngle_ : referenceAngle_));
  return relative - jointAngle;
}

void Joint2D::Build(Rigidbody2D& own, Rigidbody2D* other) {
  b2Body* bodyA = own.Body();
  b2Body* bodyB = other ? other->Body() : &world_->GroundBody();
  const bool mirrored = own.transform().WorldMirrored();
  const bool connectedMirrored = other && other->transform().WorldMirrored();
  // Must be worked out before Release, because ReferenceAngle takes another path once joint_ is
  // null.
  const float reference =
      ReferenceAngle(bodyB->GetAngle() - bodyA->GetAngle(), !hasReference_ || other != builtConnected_, mirrored);
  Release();

  JointFrame frame;
  frame.bodyA = bodyA;
  frame.bodyB = bodyB;
  frame.localAnchorA = ToB2(MirrorX(anchor, mirrored));
  frame.localAnchorB = ToB2(other ? MirrorX(connectedAnchor, connectedMirrored) : connectedAnchor);
  frame.referenceAngle = reference;
  frame.collideConnected = enableCollision;
  joint_ = CreateJoint(world_->World(), frame);
  // Lets Of find the component from the Box2D joint.
  joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);

  hasReference_ = true;
  // Stored unmirrored, so it still fits if the body returns with the other mirroring.
  referenceAngle_ = mirrored ? -reference : reference;
  builtReference_ = reference;
  builtBodyA_ = bodyA;
  builtBodyB_ = bodyB;
  builtConnected_ = other;
  builtMirrored_ = mirrored;
  builtConnectedMirrored_ = connectedMirrored;
  builtAnchor_ = anchor;
  builtConnectedAnchor_ = connectedAnchor;
  builtCollision_ = enableCollision;
}

}  // namespace eng
