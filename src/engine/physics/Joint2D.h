#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class b2Joint;
class b2World;

namespace eng {

class PhysicsWorld;
class Rigidbody2D;
struct JointFrame;

/// Base of the joints: ties the Rigidbody2D on its own object to `connectedBody`, or to the world
/// when that is empty. Anchors are metres in each body's frame as its object shows it (scale does
/// not stretch them); a mirrored body uses them with x negated, and angles of a mirrored joint turn
/// the other way. The Box2D joint is made at the next physics step, and made again whenever a body,
/// an anchor or a mirroring changes. A joint whose connected body goes away waits for a new one
/// instead of pinning itself to the world. Disabling or removing the component frees the bodies.
class Joint2D : public Component {
 public:
  Ref<Rigidbody2D> connectedBody;
  Vec2 anchor;                               // on this object's body
  Vec2 connectedAnchor;                      // on the connected body, or a world point without one
  bool autoConfigureConnectedAnchor = true;  // put connectedAnchor where anchor is when connecting
  bool enableCollision = false;              // let the two bodies collide with each other

  void Reflect(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  void SetConnectedBody(Rigidbody2D* body);
  /// True while the two bodies are held together.
  bool Connected() const { return joint_ != nullptr; }

  // ---- used by the physics world ------------------------------------------------------
  static Joint2D* Of(const b2Joint& joint);
  /// Before the bodies move at the start of a step: keeps the joint angle to carry it over a mirroring.
  void RememberAngle();
  /// Makes, remakes or tunes the Box2D joint.
  void Sync();
  /// Drops the Box2D joint; it is made again at a later step if it can be.
  void Release();

 protected:
  virtual b2Joint* CreateJoint(b2World& world, const JointFrame& frame) = 0;
  /// Per-step settings such as limits and motors; `mirrored` when the own body is, `madeNow`
  /// when the Box2D joint was made in this step.
  virtual void ApplySettings(b2Joint&, bool /*mirrored*/, bool /*madeNow*/) {}
  /// The angle of the connected body against the own one since connecting, radians, as Box2D has it.
  float BoxAngle() const;
  b2Joint* joint_ = nullptr;
  bool builtMirrored_ = false;

 private:
  bool CanConnect(Rigidbody2D* own, Rigidbody2D* other);
  void AutoConfigure(Rigidbody2D& own, Rigidbody2D* other);
  float ReferenceAngle(float relative, bool connectedChanged, bool mirrored) const;
  void Build(Rigidbody2D& own, Rigidbody2D* other);

  PhysicsWorld* world_ = nullptr;
  // What the Box2D joint was made from. The pointers are compared, never followed.
  const void* builtBodyA_ = nullptr;
  const void* builtBodyB_ = nullptr;
  const Rigidbody2D* builtConnected_ = nullptr;
  bool builtConnectedMirrored_ = false;
  Vec2 builtAnchor_, builtConnectedAnchor_;
  bool builtCollision_ = false;
  float builtReference_ = 0;  // radians, as given to Box2D
  bool wasConnectedToBody_ = false;
  // The connected anchor was last configured for this body and anchor.
  bool autoConfigured_ = false;
  const Rigidbody2D* autoConfiguredFor_ = nullptr;
  Vec2 autoConfiguredFrom_;
  // Radians, in the unmirrored sense; zero is the pose at the first connection.
  bool hasReference_ = false;
  float referenceAngle_ = 0;
  float rememberedAngle_ = 0;
  bool problemLogged_ = false;
};

}  // namespace eng
