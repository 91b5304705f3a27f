#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <map>
#include <memory>

#include "FightBench.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"

// One physics step through the engine against bare Box2D stepping a copy of the same world.
// The difference is what the engine adds per step: syncing moved or changed objects, writing
// poses back, and the enter/stay/exit hooks. Only a world at rest compares this way: in a fight
// the hooks change the engine's world (a hurt fighter's colliders come back at the next frame,
// which steps alone never bring), so the copy would step more than the engine does. The fight
// is measured whole in the simulator's benchmark instead.
namespace {

constexpr float STEP = 0.02f;
constexpr int SETTLING_STEPS = 100;  // the Sandbox is measured at rest
constexpr int STEPS_PER_SAMPLE = 20;

/// The engine's Box2D world copied body by body into a world of its own, with no listener: the
/// same shapes, materials, masses, poses, velocities and joints. Pairs are filtered by the
/// engine's layer and pair rules, as bare Box2D would filter by category bits.
class BareCopy final : public b2ContactFilter {
 public:
  explicit BareCopy(eng::PhysicsWorld& physics) : physics_(physics), world_(physics.World().GetGravity()) {
    world_.SetContactFilter(this);
    for (b2Body* body = physics.World().GetBodyList(); body; body = body->GetNext()) CopyBody(*body);
    for (b2Joint* joint = physics.World().GetJointList(); joint; joint = joint->GetNext()) CopyJoint(*joint);
  }
  void Step() { world_.Step(STEP, 8, 3); }

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    const eng::Collider2D& colliderA = ColliderOf(*a);
    const eng::Collider2D& colliderB = ColliderOf(*b);
    return !physics_.GetIgnoreLayerCollision(colliderA.gameObject().Layer(), colliderB.gameObject().Layer()) &&
           !physics_.GetIgnoreCollision(&colliderA, &colliderB);
  }

 private:
  static const eng::Collider2D& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<const eng::Collider2D*>(fixture.GetUserData().pointer);
  }

  void CopyBody(b2Body& source) {
    b2BodyDef def;
    def.type = source.GetType();
    def.position = source.GetPosition();
    def.angle = source.GetAngle();
    def.linearVelocity = source.GetLinearVelocity();
    def.angularVelocity = source.GetAngularVelocity();
    def.linearDamping = source.GetLinearDamping();
    def.angularDamping = source.GetAngularDamping();
    def.gravityScale = source.GetGravityScale();
    def.allowSleep = source.IsSleepingAllowed();
    def.awake = source.IsAwake();
    def.fixedRotation = source.IsFixedRotation();
    def.bullet = source.IsBullet();
    def.enabled = source.IsEnabled();
    b2Body* body = world_.CreateBody(&def);
    for (b2Fixture* f = source.GetFixtureList(); f; f = f->GetNext()) {
      b2FixtureDef fixture;
      fixture.shape = f->GetShape();
      fixture.density = f->GetDensity();
      fixture.friction = f->GetFriction();
      fixture.restitution = f->GetRestitution();
      fixture.isSensor = f->IsSensor();
      fixture.filter = f->GetFilterData();
      fixture.userData = f->GetUserData();
      body->CreateFixture(&fixture);
    }
    b2MassData mass;
    source.GetMassData(&mass);
    body->SetMassData(&mass);
    copies_[&source] = body;
  }

  void CopyJoint(b2Joint& source) {
    b2Body* a = copies_[source.GetBodyA()];
    b2Body* b = copies_[source.GetBodyB()];
    if (source.GetType() == e_revoluteJoint) {
      auto& hinge = static_cast<b2RevoluteJoint&>(source);
      b2RevoluteJointDef def;
      def.bodyA = a;
      def.bodyB = b;
      def.localAnchorA = hinge.GetLocalAnchorA();
      def.localAnchorB = hinge.GetLocalAnchorB();
      def.referenceAngle = hinge.GetReferenceAngle();
      def.enableLimit = hinge.IsLimitEnabled();
      def.lowerAngle = hinge.GetLowerLimit();
      def.upperAngle = hinge.GetUpperLimit();
      def.enableMotor = hinge.IsMotorEnabled();
      def.motorSpeed = hinge.GetMotorSpeed();
      def.maxMotorTorque = hinge.GetMaxMotorTorque();
      def.collideConnected = hinge.GetCollideConnected();
      world_.CreateJoint(&def);
    } else if (source.GetType() == e_weldJoint) {
      auto& weld = static_cast<b2WeldJoint&>(source);
      b2WeldJointDef def;
      def.bodyA = a;
      def.bodyB = b;
      def.localAnchorA = weld.GetLocalAnchorA();
      def.localAnchorB = weld.GetLocalAnchorB();
      def.referenceAngle = weld.GetReferenceAngle();
      def.stiffness = weld.GetStiffness();
      def.damping = weld.GetDamping();
      def.collideConnected = weld.GetCollideConnected();
      world_.CreateJoint(&def);
    }
  }

  eng::PhysicsWorld& physics_;
  b2World world_;
  std::map<const b2Body*, b2Body*> copies_;
};

/// Steps through the engine and bare Box2D in turns; the counter is the ratio of their medians.
void PairedSteps(benchmark::State& state, eng::Engine& engine) {
  eng::PhysicsWorld& physics = engine.physics();
  BareCopy bare(physics);
  bench::PairedTimer timer;
  for (auto _ : state) {
    timer.TimeFirst([&] {
      for (int i = 0; i < STEPS_PER_SAMPLE; ++i) physics.Step(STEP);
    });
    timer.TimeSecond([&] {
      for (int i = 0; i < STEPS_PER_SAMPLE; ++i) bare.Step();
    });
  }
  state.counters["engineOverBare"] = timer.Ratio();
  state.counters["engineStepUs"] = timer.FirstMedian() / STEPS_PER_SAMPLE * 1e6;
  state.counters["bareStepUs"] = timer.SecondMedian() / STEPS_PER_SAMPLE * 1e6;
}

void BM_SandboxStepEngineOverBare(benchmark::State& state) {
  auto engine = bench::BootedEngine();
  engine->LoadSceneNow("Sandbox");
  for (int i = 0; i < SETTLING_STEPS; ++i) engine->physics().Step(STEP);
  PairedSteps(state, *engine);
}
BENCHMARK(BM_SandboxStepEngineOverBare)->MinTime(3);

}  // namespace
