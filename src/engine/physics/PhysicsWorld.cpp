#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/internal/Box2DConvert.h"
#include "engine/physics/internal/ColliderShapes.h"
#include "engine/physics/internal/CollisionRules.h"
#include "engine/physics/internal/ContactTracker.h"

// Box2D times every phase of b2World::Step for its profile, reading the clock about ten times a
// step: measured with the benchmarks, that makes a fight's step a quarter slower and the
// simulator an eighth. Nothing reads the profile, so the timer is defined here to read nothing
// and the profile holds zeros. The library's step reaches these definitions: Box2D is a shared
// library whose calls go through its symbol table, where the program's own definitions come
// first (a static Box2D would never pull its timer in). PhysicsProfileTest fails the day a build
// ends up with the library's timer instead.
b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0; }

namespace eng {

namespace {
constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;

// Counts the ancestors: 0 for a root, 1 for its child.
int Depth(const Component& component) {
  int depth = 0;
  for (const GameObject* o = component.transform().Parent(); o; o = o->transform().Parent()) ++depth;
  return depth;
}

// The layer is a bit number: mask 0x200 admits layer 9, as 0x200 >> 9 is 1.
bool InMask(uint32_t mask, const Collider2D& collider) { return (mask >> collider.gameObject().Layer()) & 1u; }
}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene), shapesBeingBuilt_(std::make_unique<ColliderShapes>()) {
  MakeWorld();
  scene_.AddObserver(this);
}

// The scene is held by reference and must still exist here.
PhysicsWorld::~PhysicsWorld() { scene_.RemoveObserver(this); }

void PhysicsWorld::MakeWorld() {
  world_.reset();  // before the rules and the tracker it points to
  rules_ = std::make_unique<CollisionRules>();
  contacts_ = std::make_unique<ContactTracker>();
  world_ = std::make_unique<b2World>(b2Vec2(0, -9.81f));
  world_->SetContactFilter(rules_.get());
  world_->SetContactListener(contacts_.get());
  b2BodyDef ground;
  ground_ = world_->CreateBody(&ground);
}

// Box2D numbers a shape's proxy from those freed before and pairs contacts in proxy order, so
// an old world steps the same bodies in another order than a new one would; rules changed by
// an earlier scene would hold on too.
void PhysicsWorld::StartAfresh() {
  if (!TB_CHECK(bodies_.empty() && colliders_.empty() && joints_.empty(),
                "a physics world starts afresh only without bodies, colliders or joints"))
    return;
  MakeWorld();
}

// ---- registry ------------------------------------------------------------------------------

void PhysicsWorld::Register(Rigidbody2D& body) { bodies_.push_back(&body); }
void PhysicsWorld::Unregister(Rigidbody2D& body) { std::erase(bodies_, &body); }
void PhysicsWorld::Register(Collider2D& collider) { colliders_.push_back(&collider); }
void PhysicsWorld::Unregister(Collider2D& collider) { std::erase(colliders_, &collider); }
void PhysicsWorld::Register(Joint2D& joint) { joints_.push_back(&joint); }
void PhysicsWorld::Unregister(Joint2D& joint) { std::erase(joints_, &joint); }
void PhysicsWorld::Forget(const Collider2D& collider) { rules_->Forget(collider.Id()); }

void PhysicsWorld::FindNewContacts() {
  // Box2D only offers the contact manager read-only; finding pairs is safe while the world is unlocked.
  const_cast<b2ContactManager&>(world_->GetContactManager()).FindNewContacts();
}

// ---- the step ------------------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
  if (!(dt > 0) || !std::isfinite(dt)) return;
  SyncFromScene();
  contacts_->BeginStep();
  world_->Step(dt, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
  contacts_->EndHeldBack();
  for (Rigidbody2D* body : bodies_) body->WritePose();
  contacts_->Dispatch();
}

// Every step, so without allocating: the depths go into a kept buffer, and an insertion sort
// (stable, and at once done on the order of the last step, which rarely changes) orders them.
void PhysicsWorld::SortBodiesParentsFirst() {
  byDepth_.clear();
  for (Rigidbody2D* body : bodies_) byDepth_.emplace_back(Depth(*body), body);
  // Only a strictly smaller depth moves forward, which keeps equals in order: depths 0, 2, 1 need
  // one swap to become 0, 1, 2.
  for (size_t i = 1; i < byDepth_.size(); ++i)
    for (size_t j = i; j > 0 && byDepth_[j].first < byDepth_[j - 1].first; --j) std::swap(byDepth_[j], byDepth_[j - 1]);
  for (size_t i = 0; i < byDepth_.size(); ++i) bodies_[i] = byDepth_[i].second;
}

void PhysicsWorld::SyncFromScene() {
  SortBodiesParentsFirst();
  for (Joint2D* joint : joints_) joint->RememberAngle();
  for (Rigidbody2D* body : bodies_) body->SyncFromScene();
  for (Collider2D* collider : colliders_) collider->Sync();
  for (Joint2D* joint : joints_) joint->Sync();
  for (Rigidbody2D* body : bodies_) body->transform().ClearMovedByCode();
  for (Collider2D* collider : colliders_) collider->transform().ClearMovedByCode();
}

bool PhysicsWorld::InterpolatedPose(const GameObject& object, float alpha, Vec2* position, float* degrees) const {
  const auto* body = object.GetComponent<Rigidbody2D>();
  return body && body->InterpolatedPose(alpha, position, degrees);
}

// ---- settings ------------------------------------------------------------------------------

Vec2 PhysicsWorld::Gravity() const { return ToVec2(world_->GetGravity()); }

void PhysicsWorld::SetGravity(Vec2 gravity) {
  if (IsFinite(gravity)) world_->SetGravity(ToB2(gravity));
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (!CollisionRules::ValidLayer(layerA) || !CollisionRules::ValidLayer(layerB)) {
    LogError("IgnoreLayerCollision: layers are 0 to 31, got " + std::to_string(layerA) + " and " +
             std::to_string(layerB));
    return;
  }
  // Layers that collide while ignore is false, or do not while it is true, are already as asked,
  // which spares the refiltering.
  if (rules_->LayersCollide(layerA, layerB) == !ignore) return;
  rules_->SetLayersCollide(layerA, layerB, !ignore);
  for (Collider2D* collider : colliders_) {
    const int layer = collider->gameObject().Layer();
    if (layer == layerA || layer == layerB) collider->Refilter();
  }
  FindNewContacts();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
  return !rules_->LayersCollide(layerA, layerB);
}

bool PhysicsWorld::ApplyLayerRules(const std::string& ruleSet) {
  const auto* rules = layers_.RuleSet(ruleSet);
  if (!rules) {
    LogError("no layer rule set \"" + ruleSet + "\" in data/physics/layers.json");
    return false;
  }
  // When two rules name the same pair, the later one wins.
  for (const PhysicsLayers::Rule& rule : *rules) IgnoreLayerCollision(rule.layerA, rule.layerB, !rule.collide);
  return true;
}

void PhysicsWorld::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
  if (!a || !b || a == b) return;
  rules_->SetPairIgnored(a->Id(), b->Id(), ignore);
  a->Refilter();
  b->Refilter();
  FindNewContacts();
}

bool PhysicsWorld::GetIgnoreCollision(const Collider2D* a, const Collider2D* b) const {
  return a && b && rules_->PairIgnored(a->Id(), b->Id());
}

void PhysicsWorld::OnLayerChanged(GameObject& object) {
  for (Collider2D* collider : object.GetComponents<Collider2D>()) collider->Refilter();
  FindNewContacts();
}

// ---- queries -------------------------------------------------------------------------------

std::optional<RaycastHit2D> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                                  uint32_t layerMask) const {
  const Vec2 unit = direction.Normalized();
  // Box2D needs a ray with length, so a zero direction or distance must not reach it.
  if (!IsFinite(origin) || unit == Vec2{} || !(distance > 0) || !std::isfinite(distance)) return std::nullopt;

  class Closest final : public b2RayCastCallback {
   public:
    Closest(uint32_t mask, float length) : mask_(mask), length_(length) {}
    // Box2D reports fixtures in no set order. Returning the fraction cuts the ray there, so a
    // later report is nearer and may replace the hit. On a 10 m ray, fraction 0.25 is 2.5 m.
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      Collider2D& collider = ColliderOf(*fixture);
      if (!InMask(mask_, collider)) return -1;  // look through it
      hit = RaycastHit2D{&collider, ToVec2(point), ToVec2(normal), fraction * length_};
      return fraction;
    }
    std::optional<RaycastHit2D> hit;

   private:
    uint32_t mask_;
    float length_;
  } closest(layerMask, distance);
  world_->RayCast(&closest, ToB2(origin), ToB2(origin + unit * distance));
  return closest.hit;
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, uint32_t layerMask) const {
  if (!IsFinite(point)) return nullptr;

  class Containing final : public b2QueryCallback {
   public:
    Containing(b2Vec2 point, uint32_t mask) : point_(point), mask_(mask) {}
    bool ReportFixture(b2Fixture* fixture) override {
      Collider2D& collider = ColliderOf(*fixture);
      // The box query compares bounding boxes, so the exact shape is tested here; true goes on to
      // the next fixture and false ends the query.
      if (!InMask(mask_, collider) || !fixture->TestPoint(point_)) return true;
      found = &collider;
      return false;
    }
    Collider2D* found = nullptr;

   private:
    b2Vec2 point_;
    uint32_t mask_;
  } containing(ToB2(point), layerMask);
  b2AABB box;
  box.lowerBound = ToB2(point) - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = ToB2(point) + b2Vec2(1e-4f, 1e-4f);
  world_->QueryAABB(&containing, box);
  return containing.found;
}

}  // namespace eng
