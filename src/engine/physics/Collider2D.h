#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/BuiltFrom.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ShapePlacement.h"

class b2Body;
class b2Fixture;

namespace eng {

class ColliderShapes;
class PhysicsWorld;
class Rigidbody2D;

/// Base of the colliders. A collider belongs to the nearest enabled Rigidbody2D on its object or an
/// ancestor; without one it gets a static body of its own that follows its object.
/// Sizes use the magnitude of the object's lossy scale when the collider is enabled: later size
/// changes of the scale are not followed, a change of mirroring is (the shape is rebuilt mirrored).
/// Disabling the collider (or its object) ends its contacts with exit hooks and stops new ones.
/// Fields may be written at any time; the shape is rebuilt at the next physics step.
class Collider2D : public Component {
 public:
  Vec2 offset;             // centre of the shape in the object's local frame, metres before scaling
  bool isTrigger = false;  // reports overlaps (OnTrigger*) instead of colliding
  float density = 1;       // kg per square metre
  float friction = 0.4f;
  float bounciness = 0;

  void Reflect(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// Every collider on the object itself (not its children) on or off.
  static void SetAllEnabled(GameObject& object, bool enabled);

  /// The body this collider moves with; null while it sits on its own static body (or is disabled).
  Rigidbody2D* AttachedRigidbody() const { return attached_; }
  /// True when the world point lies inside the shape.
  bool OverlapPoint(Vec2 worldPoint) const;
  /// A number unique to this collider for the run (pairs of colliders are keyed by it).
  uint32_t Id() const;

  // ---- used by the physics world ------------------------------------------------------
  /// Once per step before the simulation: follows moves of a static body, rebuilds changed shapes.
  void Sync();
  /// Moves the fixtures to whichever body the collider belongs to now.
  void Reattach();
  /// Asks Box2D to test this collider's contacts against the rules again.
  void Refilter();

 protected:
  /// Describes the shape in the object's local frame, sizes multiplied by `scale`.
  virtual void BuildShapes(ColliderShapes& shapes, Vec2 scale) const = 0;
  /// Whether the subclass's own shape fields differ from those of the last build, and keeping
  /// them at a build: a change to any field is noticed at the next step.
  virtual bool ShapeDiffersFromBuilt() const = 0;
  virtual void RememberBuiltShape() = 0;

 private:
  bool IsLive() const;
  Rigidbody2D* ResolveBody() const;
  const Transform& BodyTransform() const;
  b2Body* Body() const;
  void Attach(Rigidbody2D* body);
  void Detach();
  void Build();
  void DestroyFixtures();
  void Rebuild();

  PhysicsWorld* world_ = nullptr;
  Rigidbody2D* attached_ = nullptr;  // the body detaches its colliders before it goes
  b2Body* staticBody_ = nullptr;     // own body when there is no Rigidbody2D
  std::vector<b2Fixture*> fixtures_;
  Vec2 builtScale_{1, 1};
  ShapePlacement builtPlacement_;
  BuiltFrom<Vec2, bool, float, float, float> builtMaterial_;  // offset, isTrigger, density, friction, bounciness
  mutable uint32_t id_ = 0;
};

}  // namespace eng
