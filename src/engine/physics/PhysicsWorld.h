#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit2D.h"

class b2Body;
class b2World;

namespace eng {

class Collider2D;
class ColliderShapes;
class CollisionRules;
class ContactTracker;
class Joint2D;
class Rigidbody2D;

/// The 2D physics of one engine: a Box2D world kept in step with the scene's objects.
/// Units: metres, seconds, kilograms; angles in degrees at this API, counter-clockwise positive.
/// The components (Rigidbody2D, the colliders, the joints) register themselves while enabled.
class PhysicsWorld final : public SceneObserver {
 public:
  static constexpr uint32_t ALL_LAYERS = 0xFFFFFFFFu;

  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// One step of dt game seconds, after every component's FixedUpdate:
  /// (a) bodies moved by code teleport to their objects, mirrored ones mirror, changed fields apply;
  /// (b) Box2D steps (8 velocity, 3 position iterations);
  /// (c) body poses go back to the objects, parents first;
  /// (d) the queued contact hooks run: exits from before the step, enters, a stay for every
  ///     touching pair, then the step's exits.
  /// Hooks may create, change and destroy bodies, colliders and joints.
  void Step(float dt);
  /// The pose of the object's body between the last two steps (alpha 0: previous, 1: latest).
  /// False when the object has no body.
  bool InterpolatedPose(const GameObject& object, float alpha, Vec2* position, float* degrees) const;

  /// m/s^2; (0, -9.81) by default.
  Vec2 Gravity() const;
  void SetGravity(Vec2 gravity);

  /// Layers 0..31. Contacts that exist are tested again: exits follow at the next step, and
  /// pairs allowed again begin anew.
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;
  /// The layer names and rule sets of the content (read once when the engine starts).
  const PhysicsLayers& Layers() const { return layers_; }
  void SetLayers(PhysicsLayers layers) { layers_ = std::move(layers); }
  /// Applies a named rule set rule by rule, as IgnoreLayerCollision would.
  /// False (logged) when there is no set of that name.
  bool ApplyLayerRules(const std::string& ruleSet);
  /// Contacts between these two colliders, now and later (until asked otherwise).
  void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
  bool GetIgnoreCollision(const Collider2D* a, const Collider2D* b) const;

  /// The first collider on a layer in the mask along the ray (triggers included).
  std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance,
                                      uint32_t layerMask = ALL_LAYERS) const;
  /// A collider on a layer in the mask that contains the point, or null.
  Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = ALL_LAYERS) const;

  void OnLayerChanged(GameObject& object) override;

  // ---- used by the physics components ------------------------------------------------------
  b2World& World() { return *world_; }
  /// When nothing is left in it, makes the Box2D world anew with the default rules and no
  /// contacts, as in a new engine, so that a scene's physics does not depend on what went on
  /// in the scenes before it (a replay's world has seen none of them).
  void StartAfresh();
  /// The static body that joints without a connected body hold on to.
  b2Body& GroundBody() { return *ground_; }
  ContactTracker& Contacts() { return *contacts_; }
  /// Room that every collider build clears and fills, so that rebuilding (at every hurt)
  /// allocates nothing once it has grown.
  ColliderShapes& ShapesBeingBuilt() { return *shapesBeingBuilt_; }
  void Register(Rigidbody2D& body);
  void Unregister(Rigidbody2D& body);
  void Register(Collider2D& collider);
  void Unregister(Collider2D& collider);
  void Register(Joint2D& joint);
  void Unregister(Joint2D& joint);
  /// A collider is gone for good: its ignore entries go too.
  void Forget(const Collider2D& collider);
  const std::vector<Collider2D*>& Colliders() const { return colliders_; }
  /// Box2D picks up touched proxies only at the end of its next step; this looks at once,
  /// so contacts dropped by a retype or a refilter can come back within one step.
  void FindNewContacts();

 private:
  void MakeWorld();
  void SortBodiesParentsFirst();
  void SyncFromScene();

  Scene& scene_;
  PhysicsLayers layers_;
  std::unique_ptr<CollisionRules> rules_;
  std::unique_ptr<ContactTracker> contacts_;
  std::unique_ptr<ColliderShapes> shapesBeingBuilt_;
  std::unique_ptr<b2World> world_;  // last: goes first, before what it points to
  b2Body* ground_ = nullptr;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<std::pair<int, Rigidbody2D*>> byDepth_;  // reused by SortBodiesParentsFirst
  std::vector<Collider2D*> colliders_;
  std::vector<Joint2D*> joints_;
};

}  // namespace eng
