/*
 * Runs bodies, colliders and joints through real physics steps and compares the outcome with
 * values worked out by hand or with a second run. Objects are built in a scene, then frames
 * advance the engine; writes to transforms and shape fields reach the physics world at a step, so
 * the tests run frames before they read the effect back. The mirror tests build the same fighter
 * and hinged rig again for each run and record the rig frame by frame. The last test loads polygon
 * outlines from JSON and checks which are refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

#include "EngineFixture.h"
#include "PhysicsTestObjects.h"
#include "engine/core/DataError.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/runtime/Engine.h"

namespace {

using eng::GameObject;
using eng::Rigidbody2D;
using eng::Vec2;

// Compares x and y separately, so the allowed area is a square: with a tolerance of 0.2, a point
// may be about 0.28 away.
void ExpectNear(Vec2 actual, Vec2 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

class PhysicsBodyTest : public test::EngineFixture {};

// An impulse through the centre of mass must not turn the body, and one a metre above it turns it
// by 1 / inertia: that shows the mass data Box2D really uses.
TEST_F(PhysicsBodyTest, KinematicSwitchesAndNewCollidersKeepACustomCentreOfMass) {
  struct Case {
    const char* name;
    bool addWhileKinematic;
  };
  for (const Case& c : {Case{"collider added while dynamic", false}, Case{"collider added while kinematic", true}}) {
    SCOPED_TRACE(c.name);
    // Without gravity the velocities read below come from the impulses alone.
    engine->physics().SetGravity({0, 0});
    GameObject* block = test::Build(scene(), "Block", {3, 4}, [](GameObject& o) {
      auto* body = o.AddComponent<Rigidbody2D>();
      body->mass = 2;
      o.AddComponent<eng::BoxCollider2D>()->size = {1, 2};
    });
    auto* body = block->GetComponent<Rigidbody2D>();
    body->SetCentreOfMass({0, -1});
    EXPECT_FLOAT_EQ(body->Mass(), 2);
    // A box's inertia about its own centre is m * (w * w + h * h) / 12, here 2 * (1 + 4) / 12 =
    // 0.833. It stays that although the centre of mass has moved by 1.
    EXPECT_NEAR(body->Inertia(), 2 * (1.0f + 4.0f) / 12.0f, 1e-4f);
    ExpectNear(body->WorldCenterOfMass(), {3, 3}, 1e-5f);

    body->SetKinematic(true);
    ExpectNear(body->CenterOfMass(), {0, -1}, 1e-6f);
    // Box2D recomputes the mass data on both SetType and a new fixture, whichever comes last.
    if (c.addWhileKinematic) block->AddComponent<eng::CircleCollider2D>();
    // In one case this switch is the last thing to recompute the mass data, in the other the
    // collider added after it, so both orders are covered.
    body->SetKinematic(false);
    if (!c.addWhileKinematic) block->AddComponent<eng::CircleCollider2D>();

    ExpectNear(body->CenterOfMass(), {0, -1}, 1e-6f);
    EXPECT_FLOAT_EQ(body->Mass(), 2);
    body->SetVelocity({});
    body->SetAngularVelocity(0);
    const Vec2 center = body->WorldCenterOfMass();
    body->AddImpulseAtPosition({1, 0}, center);
    // Impulse 1 over mass 2 gives 0.5.
    ExpectNear(body->Velocity(), {0.5f, 0}, 1e-5f);
    EXPECT_NEAR(body->AngularVelocity(), 0, 1e-4f);
    body->SetVelocity({});
    body->AddImpulseAtPosition({1, 0}, center + Vec2{0, 1});
    // Pushing right at 1 above the centre gives an angular impulse of -1, clockwise, so the spin
    // is -1 / inertia in radians; an inertia of 0.833 would give -1.2. AngularVelocity is in
    // degrees, hence the conversion.
    EXPECT_NEAR(body->AngularVelocity() * eng::DEG_TO_RAD, -1 / body->Inertia(), 1e-3f);
    // Destruction takes effect at the end of a frame; running one keeps this block out of the next
    // case.
    scene().Destroy(block);
    Frames(1);
  }
}

TEST_F(PhysicsBodyTest, AKinematicBodyKeepsItsVelocityAndIgnoresGravityAndForces) {
  GameObject* block = test::Ball(scene(), "Block", {0, 10});
  auto* body = block->GetComponent<Rigidbody2D>();
  body->SetVelocity({1, 0});
  body->SetKinematic(true);
  body->AddForce({0, 1000});
  Frames(60);
  ExpectNear(body->Velocity(), {1, 0}, 1e-5f);
  EXPECT_NEAR(body->Position().y, 10, 1e-4f);
  EXPECT_GT(body->Position().x, 0.9f);
  body->SetKinematic(false);
  Frames(10);
  // Gravity pulls again, and the upward force of 1000 given while kinematic was not kept for
  // later, or the body would be rising.
  EXPECT_LT(body->Velocity().y, -1);
}

TEST_F(PhysicsBodyTest, SettingATransformTeleportsTheBodyAndItsChildBodies) {
  GameObject* parent = test::Ball(scene(), "Parent", {0, 20});
  GameObject* child = test::Ball(scene(), "Child", {0, 0});
  child->transform().SetParent(parent, false);
  child->transform().SetLocalPosition({2, 0});
  Frames(10);
  auto* body = parent->GetComponent<Rigidbody2D>();
  const Vec2 fallVelocity = body->Velocity();
  ASSERT_LT(fallVelocity.y, -1);

  parent->transform().SetPosition({50, 30});
  parent->transform().SetRotation(90);
  Frames(2);
  ExpectNear(body->Position(), {50, 30}, 0.2f);
  EXPECT_NEAR(body->Rotation(), 90, 0.5f);
  EXPECT_LT(body->Velocity().y, fallVelocity.y);  // kept, still falling
  // The child's local offset (2, 0) turned by 90 degrees is (0, 2), so it belongs at (50, 32). The
  // tolerance leaves room for two frames of falling.
  ExpectNear(child->GetComponent<Rigidbody2D>()->Position(), {50, 32}, 0.2f);
  Vec2 drawn;
  ASSERT_TRUE(engine->physics().InterpolatedPose(*parent, 0, &drawn, nullptr));
  ExpectNear(drawn, {50, 30}, 0.2f);  // no smear across the teleport

  // Moving under a mirrored parent in place is no mirroring: the motion stays as it was.
  GameObject* mirror = scene().CreateObject("Mirror");
  mirror->transform().SetLocalScale({-1, 1, 1});
  GameObject* drifter = test::Ball(scene(), "Drifter", {-20, 10});
  auto* drifterBody = drifter->GetComponent<Rigidbody2D>();
  Frames(2);
  drifterBody->SetVelocity({3, 0});
  drifter->transform().SetParent(mirror);
  Frames(2);
  // A mirrored motion would read -3 here and take the body left of -20.
  EXPECT_NEAR(drifterBody->Velocity().x, 3, 0.01f);
  EXPECT_GT(drifterBody->Position().x, -20);
}

TEST_F(PhysicsBodyTest, BodiesAndCollidersFindTheirPlaceInTheHierarchy) {
  // A body below a body-less parent: physics writes the child's local pose through the parent.
  GameObject* holder = scene().CreateObject("Holder");
  holder->transform().SetPosition({10, 0});
  holder->transform().SetRotation(90);
  GameObject* faller = test::Ball(scene(), "Faller", {1, 0}, 0.25f);
  faller->transform().SetParent(holder, false);
  // Holder is turned by 90 degrees, so local (1, 0) is (0, 1) from it and the body starts at (10,
  // 1) in the world.
  faller->transform().SetLocalPosition({1, 0});
  // A collider on a body-less child of a body moves with that body; one without a body above is static.
  GameObject* sensor = test::Build(
      scene(), "Sensor", {0, 1}, [](GameObject& o) { o.AddComponent<eng::CircleCollider2D>()->isTrigger = true; },
      faller);
  GameObject* post = test::Build(
      scene(), "Post", {0, 0}, [](GameObject& o) { o.AddComponent<eng::BoxCollider2D>(); }, holder);

  // A collider that woke before its object's body moves onto it.
  GameObject* late = test::Build(scene(), "Late", {-5, 0}, [](GameObject& o) {
    o.AddComponent<eng::BoxCollider2D>();
    o.AddComponent<Rigidbody2D>();
  });
  EXPECT_EQ(late->GetComponent<eng::Collider2D>()->AttachedRigidbody(), late->GetComponent<Rigidbody2D>());

  auto* body = faller->GetComponent<Rigidbody2D>();
  EXPECT_EQ(sensor->GetComponent<eng::Collider2D>()->AttachedRigidbody(), body);
  EXPECT_EQ(post->GetComponent<eng::Collider2D>()->AttachedRigidbody(), nullptr);
  Frames(2);  // moves by code reach the bodies at the next step
  EXPECT_NEAR(body->Position().x, 10, 1e-4f);
  EXPECT_NEAR(body->Position().y, 1, 0.01f);
  Frames(30);
  const Vec2 fallen = body->Position();
  // The post's unit square reaches up to 0.5 and the ball has radius 0.25, so its centre comes to
  // rest at 0.75.
  ExpectNear(fallen, {10, 0.75f}, 0.01f);  // resting on the post; the trigger adds no mass to tip it over
  ExpectNear(faller->transform().Position().XY(), fallen, 1e-4f);
  // Faller is turned by 90 degrees with its holder, so the sensor's local (0, 1) puts it near (9,
  // 0.75), clear of ball and post.
  EXPECT_EQ(eng::Physics2D::OverlapPoint(sensor->transform().Position().XY()), sensor->GetComponent<eng::Collider2D>());

  holder->transform().SetPosition({20, 0});
  Frames(2);
  EXPECT_NEAR(body->Position().x, 20, 1e-3f);
  EXPECT_EQ(eng::Physics2D::OverlapPoint({20, 0}), post->GetComponent<eng::Collider2D>());
  EXPECT_EQ(eng::Physics2D::OverlapPoint({10, 0}), nullptr);
}

// Every shape field is compared with the shape last built, each step: a write to any of them
// shows in the world after the next step. Each shape starts as a unit square or circle at the
// origin; the point tested lies outside it before the change and inside it after.
TEST_F(PhysicsBodyTest, ShapeFieldsWrittenAtAnyTimeReshapeTheColliderAtTheNextStep) {
  // add builds the collider while the object is being made, and change gets it by its base class,
  // so the cases cast back to the type they added.
  struct Case {
    const char* name;
    std::function<eng::Collider2D*(GameObject&)> add;
    std::function<void(eng::Collider2D&)> change;
    Vec2 point;
  };
  const Case cases[] = {
      {"offset",
       [](GameObject& o) { return o.AddComponent<eng::BoxCollider2D>(); },
       [](eng::Collider2D& c) {
         c.offset = {2, 0};
       },
       {2, 0}},
      {"box size",
       [](GameObject& o) { return o.AddComponent<eng::BoxCollider2D>(); },
       [](eng::Collider2D& c) {
         static_cast<eng::BoxCollider2D&>(c).size = {3, 1};
       },
       {1.2f, 0}},
      {"circle radius",
       [](GameObject& o) { return o.AddComponent<eng::CircleCollider2D>(); },
       [](eng::Collider2D& c) { static_cast<eng::CircleCollider2D&>(c).radius = 2; },
       {1.5f, 0}},
      {"capsule direction",
       [](GameObject& o) {
         auto* capsule = o.AddComponent<eng::CapsuleCollider2D>();
         // Upright, the capsule is 1 wide and reaches 0.5 to the side, short of the tested 1.2.
         capsule->size = {1, 3};
         return capsule;
       },
       [](eng::Collider2D& c) {
         static_cast<eng::CapsuleCollider2D&>(c).direction = eng::CapsuleCollider2D::Direction::horizontal;
       },
       {1.2f, 0}},
      {"polygon points",
       [](GameObject& o) { return o.AddComponent<eng::PolygonCollider2D>(); },
       [](eng::Collider2D& c) {
         static_cast<eng::PolygonCollider2D&>(c).points = {{-0.5f, -0.5f}, {3, -0.5f}, {3, 0.5f}, {-0.5f, 0.5f}};
       },
       {2.5f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Collider2D* collider = nullptr;
    GameObject* post = test::Build(scene(), "Post", {0, 0}, [&](GameObject& o) { collider = c.add(o); });
    Frames(3);
    EXPECT_FALSE(collider->OverlapPoint(c.point));
    c.change(*collider);
    Frames(3);
    EXPECT_TRUE(collider->OverlapPoint(c.point));
    scene().Destroy(post);
    Frames(1);
  }
}

TEST_F(PhysicsBodyTest, AFixedJointHoldsTheBodiesInTheirFirstPose) {
  GameObject* post = test::Ball(scene(), "Post", {0, 5});
  post->GetComponent<Rigidbody2D>()->SetKinematic(true);
  // 45 degrees a second for 60 frames, a second in all, turns the post by 45.
  post->GetComponent<Rigidbody2D>()->SetAngularVelocity(45);
  GameObject* flag = test::Build(scene(), "Flag", {1.5f, 5}, [](GameObject& o) {
    o.transform().SetLocalRotation(30);
    o.AddComponent<Rigidbody2D>();
    o.AddComponent<eng::BoxCollider2D>()->size = {1, 0.5f};
    o.AddComponent<eng::FixedJoint2D>();
  });
  flag->GetComponent<eng::FixedJoint2D>()->connectedBody = post->GetComponent<Rigidbody2D>();
  Frames(60);  // the post turned 45 degrees and carried the flag round with it
  const float turned = post->GetComponent<Rigidbody2D>()->Rotation();
  EXPECT_NEAR(turned, 45, 1);
  auto* body = flag->GetComponent<Rigidbody2D>();
  // The flag began 1.5 to the right of the post, so at 45 degrees it is expected near (1.06,
  // 6.06), with its own 30 degrees grown to 75.
  ExpectNear(body->Position(), Vec2{0, 5} + eng::Rotate({1.5f, 0}, turned), 0.05f);
  EXPECT_NEAR(eng::DeltaAngle(body->Rotation(), 30 + turned), 0, 1);
}

// ---- mirroring ---------------------------------------------------------------------------------

struct Snapshot {
  Vec2 position;
  float rotation;
  Vec2 velocity;
  float spin;
  float anchorGap;  // distance between the hinge's two anchors in the world
  float jointAngle;
};

// A kinematic fighter with an off-centre capsule and centre of mass, and a rig on a limited hinge
// swinging below it.
class PhysicsMirrorTest : public test::EngineFixture {
 protected:
  static constexpr Vec2 FIGHTER_AT{1, 2};

  // Starts the engine afresh, builds fighter and rig and runs the given number of frames,
  // returning the rig's state after each, keyed from 1. An entry in scaleAtFrame sets the
  // fighter's x scale before that frame runs, so its snapshot already shows the change, and the
  // scale stays until the next entry. fighter and rig are overwritten by each call and afterwards
  // point into the last run.
  std::map<int, Snapshot> Run(int frames, const std::map<int, float>& scaleAtFrame) {
    StartEngine(TILTBLADE_SOURCE_DIR);
    fighter = test::Build(scene(), "Fighter", FIGHTER_AT, [](GameObject& o) {
      auto* body = o.AddComponent<Rigidbody2D>();
      body->bodyType = Rigidbody2D::BodyType::kinematic;
      body->useAutoCenterOfMass = false;
      body->centerOfMass = {0.3f, -1};
      auto* capsule = o.AddComponent<eng::CapsuleCollider2D>();
      capsule->size = {1, 2};
      capsule->offset = {0.2f, 0};
      auto* hinge = o.AddComponent<eng::HingeJoint2D>();
      hinge->anchor = {1.5f, 0.5f};
      hinge->useLimits = true;
      hinge->lowerAngle = -80;
      hinge->upperAngle = 60;
    });
    rig = test::Build(
        scene(), "Rig", {1.5f, 0.5f},
        [](GameObject& o) {
          o.transform().SetLocalRotation(20);
          o.AddComponent<Rigidbody2D>()->mass = 0.5f;
          auto* blade = o.AddComponent<eng::BoxCollider2D>();
          blade->size = {1, 0.2f};
          blade->offset = {0.5f, 0};
        },
        fighter);
    // The rig is a child of the fighter, so it can be connected only after both are built.
    fighter->GetComponent<eng::HingeJoint2D>()->connectedBody = rig->GetComponent<Rigidbody2D>();

    std::map<int, Snapshot> snapshots;
    for (int frame = 1; frame <= frames; ++frame) {
      if (auto scale = scaleAtFrame.find(frame); scale != scaleAtFrame.end())
        fighter->transform().SetLocalScale({scale->second, 1, 1});
      engine->Frame();
      auto* body = rig->GetComponent<Rigidbody2D>();
      auto* hinge = fighter->GetComponent<eng::HingeJoint2D>();
      // The two anchors are the same pin seen from each body, so a distance near 0 means that the
      // hinge holds.
      float gap = Vec2::Distance(fighter->transform().TransformPoint(hinge->anchor),
                                 rig->transform().TransformPoint(hinge->connectedAnchor));
      snapshots[frame] = {body->Position(),   body->Rotation(), body->Velocity(), body->AngularVelocity(), gap,
                          hinge->JointAngle()};
    }
    return snapshots;
  }

  GameObject* fighter = nullptr;
  GameObject* rig = nullptr;
};

TEST_F(PhysicsMirrorTest, FlippingTheParentReflectsTheHingedRigAndFlippingBackRestoresIt) {
  const int flip = 12, flipBack = 40, frames = 100;  // flipped in mid-swing, back while it bounces
  const auto plain = Run(frames, {});
  const auto flipped = Run(frames, {{flip, -1}, {flipBack, 1}});

  // The fighter keeps its place; its own shape and centre of mass mirror.
  auto* fighterBody = fighter->GetComponent<Rigidbody2D>();
  ExpectNear(fighterBody->Position(), FIGHTER_AT, 1e-5f);

  for (int frame = 1; frame <= frames; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    const Snapshot& a = plain.at(frame);
    const Snapshot& b = flipped.at(frame);
    EXPECT_LT(b.anchorGap, 0.02f);  // still hinged
    EXPECT_LT(b.velocity.Length(), 20);
    // flip itself counts as mirrored because Run scales before the frame, so frames 12 to 39 are
    // compared as reflections.
    const bool mirrored = frame >= flip && frame < flipBack;
    const float sign = mirrored ? -1.0f : 1.0f;
    // Tolerances grow with the frames since the flip: Box2D is not exactly mirror-symmetric.
    const float tolerance = frame < flip ? 1e-5f : 0.02f;
    // Reflection about the fighter's x of 1 turns x into 2 - x, so a rig at 2.5 is expected at
    // -0.5; y stays.
    ExpectNear(b.position, {mirrored ? 2 * FIGHTER_AT.x - a.position.x : a.position.x, a.position.y}, tolerance);
    // The factors fit the tolerance to the unit: from the flip on, 0.02 allows 1 degree here, 0.2
    // in velocity and 10 in spin.
    EXPECT_NEAR(eng::DeltaAngle(b.rotation, mirrored ? -a.rotation : a.rotation), 0, 50 * tolerance);
    ExpectNear(b.velocity, {sign * a.velocity.x, a.velocity.y}, 10 * tolerance);
    EXPECT_NEAR(b.spin, sign * a.spin, 500 * tolerance);
    EXPECT_NEAR(b.jointAngle, a.jointAngle, 50 * tolerance);  // the limit holds both ways round
  }
  // Makes sure that the rig was swinging fast when flipped; a rig at rest would test little.
  EXPECT_GT(std::fabs(plain.at(flip).spin), 100);
  float lowest = 0;
  for (const auto& entry : plain) lowest = std::min(lowest, entry.second.jointAngle);
  EXPECT_NEAR(lowest, -80, 1);  // the rig struck the limit
}

TEST_F(PhysicsMirrorTest, AMirroredFighterCarriesItsShapesAnchorsAndCentreOfMassOver) {
  Run(10, {{5, -1}});
  auto* body = fighter->GetComponent<Rigidbody2D>();
  ExpectNear(body->CenterOfMass(), {0.3f, -1}, 1e-6f);
  // The centre's x of 0.3 is mirrored to -0.3 in the world, giving (0.7, 1), while the local value
  // above stays as written.
  ExpectNear(body->WorldCenterOfMass(), FIGHTER_AT + Vec2{-0.3f, -1}, 1e-5f);
  auto* capsule = fighter->GetComponent<eng::CapsuleCollider2D>();
  // With width 1 and offset 0.2 the capsule spans -0.3 to 0.7 about the fighter, and -0.7 to 0.3
  // when mirrored, so of these two points only the left one is inside.
  EXPECT_TRUE(capsule->OverlapPoint(FIGHTER_AT + Vec2{-0.65f, 0}));
  EXPECT_FALSE(capsule->OverlapPoint(FIGHTER_AT + Vec2{0.65f, 0}));
  auto* hinge = fighter->GetComponent<eng::HingeJoint2D>();
  EXPECT_TRUE(hinge->Connected());
  ExpectNear(hinge->anchor, {1.5f, 0.5f}, 1e-6f);  // the fields stay as written
  // The blade covers 0 to 1 along the rig, so 0.9 is a point near its tip. It has to lie left of
  // the fighter and inside the collider, which shows that transform and physics shape agree.
  const Vec2 rigEnd = rig->transform().TransformPoint({0.9f, 0});
  EXPECT_LT(rigEnd.x, FIGHTER_AT.x);
  EXPECT_TRUE(rig->GetComponent<eng::BoxCollider2D>()->OverlapPoint(rigEnd));
}

TEST_F(PhysicsMirrorTest, RemovingTheHingeOrItsRigFreesTheBodiesAndANewBodyCanBeHinged) {
  for (bool removeRig : {false, true}) {
    SCOPED_TRACE(removeRig ? "rig destroyed" : "hinge removed");
    Run(10, {});
    // Refs turn false once their target is destroyed, which lets the checks below ask whether the
    // hinge still exists.
    eng::Ref<eng::HingeJoint2D> hinge = fighter->GetComponent<eng::HingeJoint2D>();
    eng::Ref<Rigidbody2D> rigBody = rig->GetComponent<Rigidbody2D>();
    const float rigHeight = rigBody->Position().y;
    if (removeRig) eng::Destroy(rig);
    else eng::Destroy(hinge.Get());
    Frames(30);
    if (!removeRig) {
      EXPECT_FALSE(hinge);
      EXPECT_LT(rigBody->Position().y, rigHeight - 1);  // falls free
      continue;
    }
    ASSERT_TRUE(hinge);
    EXPECT_FALSE(hinge->Connected());  // waits; it does not pin the fighter to the world
    // The spare is placed at the hinge's anchor, (2.5, 2.5), so connecting it needs no jump.
    GameObject* spare = test::Ball(scene(), "Spare", FIGHTER_AT + Vec2{1.5f, 0.5f}, 0.2f);
    hinge->SetConnectedBody(spare->GetComponent<Rigidbody2D>());
    Frames(30);
    EXPECT_TRUE(hinge->Connected());
    EXPECT_LT(Vec2::Distance(fighter->transform().TransformPoint(hinge->anchor),
                             spare->transform().TransformPoint(hinge->connectedAnchor)),
              0.02f);
  }
}

// ---- shapes from data --------------------------------------------------------------------------

class PhysicsShapeDataTest : public test::EngineFixture {
 protected:
  void SetUp() override { StartEngine(content.Root()); }
  test::TempContent content;
};

TEST_F(PhysicsShapeDataTest, PolygonOutlinesAreCheckedWhenTheyLoad) {
  struct Case {
    const char* name;
    const char* points;
    const char* error;  // empty: loads
  };
  // The crossing outline is a five-pointed star: it turns the same way at every corner, so a check
  // of turns alone would take it for convex. Corners are counted from 0, so the concave one, (1,
  // 0.5), is point 2.
  const Case cases[] = {
      {"concave", "[[0,0],[2,0],[1,0.5],[2,1],[0,1]]", "concave at point 2"},
      {"crossing", "[[1,0],[-0.809,0.588],[0.309,-0.951],[0.309,0.951],[-0.809,-0.588]]", "crosses itself"},
      {"too few", "[[0,0],[1,0]]", "at least 3 points"},
      {"repeated", "[[0,0],[1,0],[1,0],[0,1]]", "too close"},
      {"straight", "[[0,0],[1,0],[2,0],[1,1]]", "straight line"},
      {"decagon",
       "[[1,0],[0.809,0.588],[0.309,0.951],[-0.309,0.951],[-0.809,0.588],[-1,0],"
       "[-0.809,-0.588],[-0.309,-0.951],[0.309,-0.951],[0.809,-0.588]]",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = std::string("shape_") + c.name;
    content.Write(
        "data/templates/" + name + ".json",
        std::string(R"({"name": "Shape", "components": [{"type": "PolygonCollider2D", "fields": {"points": )") +
            c.points + "}}]}");
    std::string error;
    try {
      engine->templates().Load(name);
    } catch (const eng::DataError& e) {
      error = e.Message();
    }
    if (*c.error) {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
      EXPECT_NE(error.find("points"), std::string::npos) << error;
      continue;
    }
    ASSERT_EQ(error, "");
    // More corners than Box2D takes in one polygon: the outline is split, and all of it is solid.
    GameObject* shape = eng::Instantiate(eng::LoadTemplate(name), {5, 5, 0});
    auto* polygon = shape->GetComponent<eng::PolygonCollider2D>();
    // Tries 24 points at 0.75 from the centre; the decagon's edges come no closer than about 0.95,
    // so all of them lie inside.
    for (float degrees = 0; degrees < 360; degrees += 15)
      EXPECT_TRUE(polygon->OverlapPoint(Vec2{5, 5} + eng::Rotate({0.75f, 0}, degrees))) << degrees;
    // The corners are 1 from the centre, so 1.1 is outside.
    EXPECT_FALSE(polygon->OverlapPoint({6.1f, 5}));
  }
}

}  // namespace
