#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <map>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

// One physics step of the Sandbox scene through the engine, against bare Box2D stepping the same
// bodies. The difference is what the engine adds per step: syncing moved or changed objects,
// writing poses back, and the enter/stay/exit hooks.
namespace {

constexpr float STEP = 0.02f;
constexpr int SETTLING_STEPS = 100;  // both measure a scene that has come to rest

std::unique_ptr<eng::Engine> SettledSandbox() {
  eng::SetLogQuiet(true);
  eng::EngineOptions options;
  options.contentRoot = TILTBLADE_SOURCE_DIR;
  options.memoryPrefs = true;
  auto engine = std::make_unique<eng::Engine>(options);
  engine->LoadSceneNow("Sandbox");
  for (int i = 0; i < SETTLING_STEPS; ++i) engine->physics().Step(STEP);
  return engine;
}

b2Vec2 B2(eng::Vec2 v) { return {v.x, v.y}; }

/// A b2World built by hand from the loaded scene: the same shapes, materials, masses, poses and hinges.
class BareSandbox {
 public:
  explicit BareSandbox(eng::Scene& scene) : world_(b2Vec2(0, -9.81f)) {
    for (auto* collider : scene.FindObjectsOfType<eng::Collider2D>()) AddShapes(*collider, BodyFor(*collider));
    for (auto& [component, body] : bodies_) SetMass(*component, *body);
    for (auto* hinge : scene.FindObjectsOfType<eng::HingeJoint2D>()) AddHinge(*hinge);
  }
  void Step() { world_.Step(STEP, 8, 3); }

 private:
  b2Body* BodyFor(const eng::Collider2D& collider) {
    const eng::Rigidbody2D* component = collider.AttachedRigidbody();
    if (component && bodies_.count(component)) return bodies_[component];
    b2BodyDef def;
    if (component) {
      def.type = b2_dynamicBody;
      def.position = B2(component->Position());
      def.angle = component->Rotation() * eng::DEG_TO_RAD;
      def.linearVelocity = B2(component->Velocity());
      def.angularVelocity = component->AngularVelocity() * eng::DEG_TO_RAD;
      def.linearDamping = component->drag;
      def.angularDamping = component->angularDrag;
      def.gravityScale = component->gravityScale;
      def.allowSleep = component->allowSleep;
    } else {
      def.position = B2(collider.transform().Position().XY());
      def.angle = collider.transform().Rotation() * eng::DEG_TO_RAD;
    }
    b2Body* body = world_.CreateBody(&def);
    if (component) bodies_[component] = body;
    return body;
  }

  void AddShapes(const eng::Collider2D& collider, b2Body* body) {
    b2FixtureDef def;
    def.density = collider.density;
    def.friction = collider.friction;
    def.restitution = collider.bounciness;
    def.isSensor = collider.isTrigger;
    if (auto* box = dynamic_cast<const eng::BoxCollider2D*>(&collider)) {
      b2PolygonShape shape;
      shape.SetAsBox(0.5f * box->size.x, 0.5f * box->size.y, B2(box->offset), 0);
      def.shape = &shape;
      body->CreateFixture(&def);
    } else if (auto* circle = dynamic_cast<const eng::CircleCollider2D*>(&collider)) {
      b2CircleShape shape;
      shape.m_p = B2(circle->offset);
      shape.m_radius = circle->radius;
      def.shape = &shape;
      body->CreateFixture(&def);
    } else if (auto* capsule = dynamic_cast<const eng::CapsuleCollider2D*>(&collider)) {
      AddCapsule(*capsule, body, def);
    } else if (auto* polygon = dynamic_cast<const eng::PolygonCollider2D*>(&collider)) {
      b2Vec2 points[b2_maxPolygonVertices];
      int count = 0;
      for (eng::Vec2 p : polygon->points)
        if (count < b2_maxPolygonVertices) points[count++] = B2(p + polygon->offset);
      b2PolygonShape shape;
      shape.Set(points, count);
      def.shape = &shape;
      body->CreateFixture(&def);
    }
  }

  // Box2D has no capsule: two end circles and the rectangle between them (vertical capsules only here).
  static void AddCapsule(const eng::CapsuleCollider2D& capsule, b2Body* body, b2FixtureDef def) {
    const float radius = 0.5f * capsule.size.x, half = 0.5f * capsule.size.y - radius;
    b2PolygonShape middle;
    middle.SetAsBox(radius - b2_polygonRadius, half, B2(capsule.offset), 0);
    def.shape = &middle;
    body->CreateFixture(&def);
    for (float end : {half, -half}) {
      b2CircleShape cap;
      cap.m_p = B2(capsule.offset + eng::Vec2{0, end});
      cap.m_radius = radius;
      def.shape = &cap;
      body->CreateFixture(&def);
    }
  }

  static void SetMass(const eng::Rigidbody2D& component, b2Body& body) {
    b2MassData data;
    data.mass = component.Mass();
    data.center = B2(component.CenterOfMass());
    data.I = component.Inertia() + data.mass * b2Dot(data.center, data.center);
    body.SetMassData(&data);
  }

  void AddHinge(const eng::HingeJoint2D& hinge) {
    auto* own = hinge.GetComponent<eng::Rigidbody2D>();
    if (!own || !hinge.connectedBody || !bodies_.count(own) || !bodies_.count(hinge.connectedBody.Get())) return;
    b2RevoluteJointDef def;
    def.bodyA = bodies_[own];
    def.bodyB = bodies_[hinge.connectedBody.Get()];
    def.localAnchorA = B2(hinge.anchor);
    def.localAnchorB = B2(hinge.connectedAnchor);
    def.referenceAngle = def.bodyB->GetAngle() - def.bodyA->GetAngle() - hinge.JointAngle() * eng::DEG_TO_RAD;
    def.collideConnected = hinge.enableCollision;
    def.enableLimit = hinge.useLimits;
    def.lowerAngle = hinge.lowerAngle * eng::DEG_TO_RAD;
    def.upperAngle = hinge.upperAngle * eng::DEG_TO_RAD;
    world_.CreateJoint(&def);
  }

  b2World world_;
  std::map<const eng::Rigidbody2D*, b2Body*> bodies_;
};

void BM_SandboxStepThroughEngine(benchmark::State& state) {
  auto engine = SettledSandbox();
  eng::PhysicsWorld& physics = engine->physics();
  for (auto _ : state) physics.Step(STEP);
}
BENCHMARK(BM_SandboxStepThroughEngine)->MinTime(2);

void BM_SandboxStepBareBox2D(benchmark::State& state) {
  auto engine = SettledSandbox();
  BareSandbox bare(engine->scene());
  for (auto _ : state) bare.Step();
}
BENCHMARK(BM_SandboxStepBareBox2D)->MinTime(2);

}  // namespace
