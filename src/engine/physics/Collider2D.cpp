/*
 * Keeps a collider's Box2D fixtures in step with its component. Enabling registers it with the
 * physics world, reads its scale and attaches it to the nearest body among itself and its parents,
 * or else to a static body of its own. Build then takes the shapes from the subclass and creates
 * the fixtures. Sync compares the present values with those remembered at the last build, and
 * reattaches, moves the static body or rebuilds as needed.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/internal/Box2DConvert.h"
#include "engine/physics/internal/ColliderShapes.h"
#include "engine/physics/internal/ContactTracker.h"

namespace eng {

namespace {
uint32_t lastColliderId = 0;

// Negative, infinite and NaN values all become 0 before they reach Box2D.
float NonNegative(float v) { return std::isfinite(v) && v > 0 ? v : 0.0f; }

b2BodyDef StaticBodyAt(const Transform& t) {
  b2BodyDef def;
  def.type = b2_staticBody;
  def.position = ToB2(t.Position().XY());
  def.angle = t.Rotation() * DEG_TO_RAD;
  return def;
}
}  // namespace

void Collider2D::Reflect(Fields& f) {
  f("offset", offset);
  f("isTrigger", isTrigger);
  f("density", density);
  f("friction", friction);
  f("bounciness", bounciness);
}

void Collider2D::SetAllEnabled(GameObject& object, bool enabled) {
  object.ForEachComponent<Collider2D>([enabled](Collider2D& collider) { collider.SetEnabled(enabled); });
}

// Ids are handed out on first request and start at 1, so 0 marks a collider that has none yet.
uint32_t Collider2D::Id() const {
  if (id_ == 0) id_ = ++lastColliderId;
  return id_;
}

bool Collider2D::IsLive() const { return IsActiveAndEnabled() && !gameObject().DestroyPending(); }

Rigidbody2D* Collider2D::ResolveBody() const {
  // A Rigidbody2D that has no Box2D body at the moment is passed over and the search goes on
  // upwards.
  for (GameObject* o = &gameObject(); o; o = o->transform().Parent())
    if (auto* body = o->GetComponent<Rigidbody2D>(); body && body->HasBody()) return body;
  return nullptr;
}

const Transform& Collider2D::BodyTransform() const { return attached_ ? attached_->transform() : transform(); }

b2Body* Collider2D::Body() const { return attached_ ? attached_->Body() : staticBody_; }

void Collider2D::OnEnable() {
  world_ = &Service<PhysicsWorld>::Get();
  world_->Register(*this);
  Vec3 lossy = transform().LossyScale();
  // Absolute values, so a mirrored object at (-2, 1) builds like one at (2, 1). Rebuild and
  // Reattach keep using the scale read here.
  builtScale_ = {std::fabs(lossy.x), std::fabs(lossy.y)};
  Attach(ResolveBody());
}

void Collider2D::OnDisable() {
  if (!world_) return;
  // Detach destroys through world_, so the pointer is cleared last.
  Detach();
  world_->Unregister(*this);
  world_ = nullptr;
}

void Collider2D::OnDestroy() {
  if (PhysicsWorld* world = Service<PhysicsWorld>::Find(); id_ != 0 && world) world->Forget(*this);
}

void Collider2D::Attach(Rigidbody2D* body) {
  attached_ = body;
  if (!body) {
    b2BodyDef def = StaticBodyAt(transform());
    staticBody_ = world_->World().CreateBody(&def);
  }
  Build();
}

void Collider2D::Detach() {
  // Must come first: it finds the body through attached_ or staticBody_, which are cleared below.
  DestroyFixtures();
  if (staticBody_) world_->World().DestroyBody(staticBody_);
  staticBody_ = nullptr;
  attached_ = nullptr;
}

void Collider2D::Build() {
  // The world lends one shape buffer to its colliders, so whatever the previous build left is
  // cleared.
  ColliderShapes& shapes = world_->ShapesBeingBuilt();
  shapes.Clear();
  BuildShapes(shapes, builtScale_);
  if (!shapes.Problem().empty())
    LogError(std::string(TypeName()) + " on \"" + gameObject().name + "\" has no shape: " + shapes.Problem());
  b2FixtureDef def;
  def.density = NonNegative(density);
  def.friction = NonNegative(friction);
  def.restitution = NonNegative(bounciness);
  def.isSensor = isTrigger;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  builtPlacement_ = ShapePlacement::Of(transform(), BodyTransform());
  // Remembered even when no shape came out, so that Sync has values to compare with and need not
  // rebuild until something differs.
  builtMaterial_.Remember(offset, isTrigger, density, friction, bounciness);
  RememberBuiltShape();
  // Two pointers' worth of capture, which std::function holds without allocating.
  auto create = [this, &def] { world_->ShapesBeingBuilt().CreateFixtures(*Body(), builtPlacement_, def, fixtures_); };
  attached_ ? attached_->ChangeShapes(create) : create();
}

void Collider2D::DestroyFixtures() {
  auto destroy = [&] {
    for (b2Fixture* fixture : fixtures_) Body()->DestroyFixture(fixture);
    fixtures_.clear();
  };
  attached_ ? attached_->ChangeShapes(destroy) : destroy();
}

void Collider2D::Rebuild() {
  // Covers both steps, so contact tracking is suspended while the old fixtures are gone and the
  // new ones do not exist yet.
  ContactTracker::Suspension held(world_->Contacts());
  DestroyFixtures();
  Build();
}

void Collider2D::Reattach() {
  if (!world_) return;
  if (!IsLive()) {
    Detach();
    return;
  }
  Rigidbody2D* target = ResolveBody();
  // Without a rigid body both pointers are null and equal; Body() then tells whether the static
  // body exists or must still be made.
  if (target == attached_ && Body()) return;
  ContactTracker::Suspension held(world_->Contacts());
  Detach();
  Attach(target);
}

void Collider2D::Sync() {
  const bool moved = transform().MovedByCode();
  // The parents are searched only after a move, which spares colliders at rest the walk.
  if (moved && ResolveBody() != attached_) {
    Reattach();  // re-parented under another body, or out from under one
    return;
  }
  if (moved && staticBody_) {
    b2BodyDef def = StaticBodyAt(transform());
    // With a non-finite position or angle the static body stays where it was.
    if (IsFinite(ToVec2(def.position)) && std::isfinite(def.angle)) staticBody_->SetTransform(def.position, def.angle);
  }
  if (builtMaterial_.Differs(offset, isTrigger, density, friction, bounciness) || ShapeDiffersFromBuilt() ||
      (moved && !ShapePlacement::Of(transform(), BodyTransform()).Near(builtPlacement_)))
    Rebuild();
}

void Collider2D::Refilter() {
  for (b2Fixture* fixture : fixtures_) fixture->Refilter();
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
  // One hit is enough for a collider made of several fixtures; with no fixtures the answer is
  // false.
  for (b2Fixture* fixture : fixtures_)
    if (fixture->TestPoint(ToB2(worldPoint))) return true;
  return false;
}

}  // namespace eng
