/*
 * Drops balls, crates and a capsule into a small scene and checks which contact hooks fire, how
 * often and with what data. A test builds objects, runs frames so that physics steps, then reads
 * the ContactLog components in which the hooks were recorded. The fixture puts one ground into the
 * scene before each test, and its log keeps growing through that test, so loops either clear it or
 * work on objects of their own. Global layer and pair rules are switched during a test as well,
 * and later cases run under whatever the earlier ones left set.
 */
#include <gtest/gtest.h>

#include <functional>

#include "EngineFixture.h"
#include "PhysicsTestObjects.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"

namespace {

using eng::GameObject;
using eng::Vec2;
using test::ContactLog;
using test::LogOf;

// Checking both components within a small tolerance pins the direction and the unit length at
// once: a normal of (0, 2) or (0, -1) fails.
void ExpectNormalUp(Vec2 normal) {
  EXPECT_NEAR(normal.x, 0, 1e-4f);
  EXPECT_NEAR(normal.y, 1, 1e-4f);
}

class PhysicsContactTest : public test::EngineFixture {
 protected:
  /// A ball that has come to rest on the ground, with gravity off so it stays put
  /// whatever happens to the ground.
  GameObject* RestingBall() {
    // The ground's top is at 0.5 and the ball's radius is 0.5, so it rests at about y 1.0.
    // Starting at 1.05 leaves a drop of only 0.05, which 30 frames are enough to settle.
    GameObject* ball = test::Ball(scene(), "Ball", {0, 1.05f});
    ball->tag = "Player";
    Frames(30);
    auto* body = ball->GetComponent<eng::Rigidbody2D>();
    body->gravityScale = 0;
    // Speed left over from settling would carry the ball away once gravity no longer holds it
    // down, so it is cleared too.
    body->SetVelocity({});
    Frames(2);
    return ball;
  }
  GameObject* ground = nullptr;
  void SetUp() override {
    // The base set-up has to run first, because the ground is built into the scene it provides.
    EngineFixture::SetUp();
    ground = test::Ground(scene());
  }
};

TEST_F(PhysicsContactTest, SolidAndTriggerContactsEnterStayAndExitWithTheTouchedObject) {
  // The zone spans y 0 to 2, so the ball is inside it both at its start of 1.5 and at rest near
  // 1.0. It overlaps the ground's top as well, yet the single trigger enter expected below means
  // that the ground does not count as a visitor.
  GameObject* zone = test::Build(scene(), "Zone", {0, 1}, [](GameObject& o) {
    auto* box = o.AddComponent<eng::BoxCollider2D>();
    box->size = {2, 2};
    box->isTrigger = true;
    o.AddComponent<ContactLog>()->SetEnabled(false);  // hooks still run with the frame tick off
  });
  zone->tag = "Zone";
  GameObject* ball = test::Ball(scene(), "Ball", {0, 1.5f});
  ball->tag = "Player";
  Frames(60);

  struct Case {
    GameObject* receiver;
    const char* kind;
    const char* other;
    const char* tag;
    // Whether contact points are expected: solid contacts carry them, triggers report none.
    bool points;
    float normalY;  // from the receiver towards the other side
  };
  // Both contacts are listed from both sides, so that each side must hear of the other by name and
  // tag, and the normal's sign must flip with the receiver.
  const Case cases[] = {
      {ball, "Collision", "Ground", "Ground", true, -1},
      {ground, "Collision", "Ball", "Player", true, 1},
      {ball, "Trigger", "Zone", "Zone", false, 0},
      {zone, "Trigger", "Ball", "Player", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.receiver->name + " " + c.kind);
    const ContactLog& log = LogOf(c.receiver);
    const std::string kind = c.kind;
    // This stops the test on failure, since the entry fetched next is dereferenced and would be
    // null without an enter.
    ASSERT_EQ(log.Count(kind + "Enter"), 1);
    const ContactLog::Entry* enter = log.Last(kind + "Enter");
    EXPECT_EQ(enter->other, c.other);
    EXPECT_EQ(enter->tag, c.tag);
    ASSERT_EQ(enter->points.empty(), !c.points);
    for (const eng::ContactPoint& p : enter->points) {
      // The ball touches the ground at the ground's top, y 0.5.
      EXPECT_NEAR(p.point.y, 0.5f, 0.05f);
      EXPECT_NEAR(p.normal.y, c.normalY, 1e-3f);
    }
    EXPECT_GT(log.Count(kind + "Stay"), 10);
    EXPECT_EQ(log.Count(kind + "Exit"), 0);
  }

  // A stay after every step while touching.
  const int staysBefore = LogOf(ground).Count("CollisionStay");
  // Stays are held against the ball log's own step counter rather than the number 20, so the check
  // does not rest on one physics step per frame.
  const int stepsBefore = LogOf(ball).steps;
  Frames(20);
  EXPECT_EQ(LogOf(ground).Count("CollisionStay") - staysBefore, LogOf(ball).steps - stepsBefore);

  // Moving the ball far off ends the solid and the trigger contact together, and each of the four
  // receivers must hear exactly one exit.
  ball->transform().SetPosition({10, 10});
  Frames(2);
  std::vector<int> stays;
  for (const Case& c : cases) {
    EXPECT_EQ(LogOf(c.receiver).Count(std::string(c.kind) + "Exit", c.other), 1) << c.receiver->name;
    stays.push_back(LogOf(c.receiver).Count(std::string(c.kind) + "Stay"));
  }
  // High above the ground the ball is still falling freely during these frames, so any further
  // stay would come from a pair that had already ended.
  Frames(10);
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(LogOf(cases[i].receiver).Count(std::string(cases[i].kind) + "Stay"), stays[i]);
}

TEST_F(PhysicsContactTest, SwitchingContactsOffEndsThemWithExitsAndSwitchingBackBeginsAgain) {
  struct Case {
    const char* name;
    bool ballHearsExit;  // an inactive object hears nothing
    // Called with false to end the contact and with true to bring it back. The two ignore calls
    // therefore pass !on, as their flag means the opposite.
    std::function<void(GameObject* ball, bool on)> set;
  };
  const Case cases[] = {
      {"collider disabled", true,
       [](GameObject* ball, bool on) { ball->GetComponent<eng::CircleCollider2D>()->SetEnabled(on); }},
      {"object deactivated", false, [](GameObject* ball, bool on) { ball->SetActive(on); }},
      {"layers ignored", true, [](GameObject*, bool on) { eng::Physics2D::IgnoreLayerCollision(0, 0, !on); }},
      {"pair ignored", true,
       [this](GameObject* ball, bool on) {
         eng::Physics2D::IgnoreCollision(ball->GetComponent<eng::CircleCollider2D>(),
                                         ground->GetComponent<eng::BoxCollider2D>(), !on);
       }},
      {"layer changed", true, [](GameObject* ball, bool on) { ball->SetLayer(on ? 0 : 9); }},
  };
  // Layer 9 must ignore the ground's layer 0 beforehand, or moving the ball to layer 9 in the last
  // case would change nothing.
  eng::Physics2D::IgnoreLayerCollision(9, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* ball = RestingBall();
    ContactLog& groundLog = LogOf(ground);
    ContactLog& ballLog = LogOf(ball);
    // Cleared only after the ball has settled, so the landing's own enter and stays do not count
    // towards the numbers below.
    groundLog.entries.clear();
    ballLog.entries.clear();

    c.set(ball, false);
    Frames(3);
    EXPECT_EQ(groundLog.Count("CollisionExit", "Ball"), 1);
    EXPECT_EQ(ballLog.Count("CollisionExit", "Ground"), c.ballHearsExit ? 1 : 0);
    // Taken after the exit: stays delivered before the switch are allowed, but the count must not
    // rise from here on.
    const int stays = groundLog.Count("CollisionStay");
    Frames(5);
    EXPECT_EQ(groundLog.Count("CollisionStay"), stays);
    EXPECT_EQ(groundLog.Count("CollisionEnter"), 0);

    c.set(ball, true);
    Frames(3);
    EXPECT_EQ(groundLog.Count("CollisionEnter", "Ball"), 1);
    EXPECT_EQ(ballLog.Count("CollisionEnter", "Ground"), 1);
    EXPECT_GT(groundLog.Count("CollisionStay"), stays);

    // The next case builds another ball in the same place, so this one is destroyed and given a
    // frame to go.
    scene().Destroy(ball);
    Frames(1);
  }
  // Off and on again before the next step: the exit comes first, and the contact goes on.
  GameObject* ball = RestingBall();
  ContactLog& groundLog = LogOf(ground);
  groundLog.entries.clear();
  auto* collider = ball->GetComponent<eng::CircleCollider2D>();
  collider->SetEnabled(false);
  collider->SetEnabled(true);
  Frames(3);
  // Three entries are needed at least: the exit, the enter and one stay after them.
  ASSERT_GT(groundLog.entries.size(), 2u);
  EXPECT_EQ(groundLog.entries[0].hook, "CollisionExit");
  EXPECT_EQ(groundLog.entries[1].hook, "CollisionEnter");
  EXPECT_EQ(groundLog.entries.back().hook, "CollisionStay");

  // The rule set before the loop has outlasted all the cases, while the 0 and 0 pair was restored
  // by its own case.
  EXPECT_TRUE(eng::Physics2D::GetIgnoreLayerCollision(9, 0));
  EXPECT_FALSE(eng::Physics2D::GetIgnoreLayerCollision(0, 0));
}

// Changes the engine makes below a contact (a new body type, a mirrored or resized shape)
// rebuild fixtures, but the contact itself goes on.
TEST_F(PhysicsContactTest, RebuildingABodyOrItsShapeKeepsItsContacts) {
  struct Case {
    const char* name;
    std::function<void(GameObject* ball)> change;
  };
  // Each change leaves the ball touching the crate. The radius grows from 0.5 to 0.55 for that
  // reason, as a smaller one could part the two for real.
  const Case cases[] = {
      {"made kinematic", [](GameObject* b) { b->GetComponent<eng::Rigidbody2D>()->SetKinematic(true); }},
      {"mirrored",
       [](GameObject* b) {
         b->transform().SetLocalScale({-1, 1, 1});
       }},
      {"resized", [](GameObject* b) { b->GetComponent<eng::CircleCollider2D>()->radius = 0.55f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The crate is a dynamic body because Box2D makes contacts only where at least one side is
    // dynamic: a ball made kinematic would lose a static ground, but keeps the crate.
    GameObject* crate = test::Build(scene(), "Crate", {0, 1}, [](GameObject& o) {
      o.AddComponent<eng::Rigidbody2D>();
      o.AddComponent<eng::BoxCollider2D>();
      o.AddComponent<ContactLog>();
    });
    GameObject* ball = test::Ball(scene(), "Ball", {0, 2.05f});
    Frames(40);
    ContactLog& crateLog = LogOf(crate);
    // The crate also touches the ground, so enters and exits are counted by the ball's name.
    ASSERT_EQ(crateLog.Count("CollisionEnter", "Ball"), 1);
    c.change(ball);
    Frames(10);
    EXPECT_EQ(crateLog.Count("CollisionEnter", "Ball"), 1);
    EXPECT_EQ(crateLog.Count("CollisionExit", "Ball"), 0);
    ASSERT_NE(crateLog.Last("CollisionStay"), nullptr);
    // The crate hears a stay from the ground too, so this also relies on the ball's stay being
    // delivered after the ground's within a step.
    EXPECT_EQ(crateLog.Last("CollisionStay")->other, "Ball");
    scene().Destroy(ball);
    scene().Destroy(crate);
    Frames(1);
  }
}

// Pairs nobody listens to are passed over: whether anybody does is kept per object, so it
// must follow components that come and go, and a shape rebuilt away from its pair must still
// end it with an exit that names the other side.
TEST_F(PhysicsContactTest, ListenersThatComeAndGoAreHeardAndAShapeShrunkAwayEndsItsPair) {
  // Built by hand rather than with test::Ball, so that the ball starts without a ContactLog and
  // nothing on it listens while it lands.
  GameObject* ball = test::Build(scene(), "Ball", {0, 1.05f}, [](GameObject& o) {
    o.AddComponent<eng::Rigidbody2D>();
    o.AddComponent<eng::CircleCollider2D>();
  });
  ball->tag = "Player";
  Frames(30);
  auto* late = ball->AddComponent<ContactLog>();
  Frames(3);
  // Three frames run but two stays suffice, which leaves room for one frame that brings none.
  EXPECT_GE(late->Count("CollisionStay", "Ground"), 2) << "a listener added during a contact hears its stays";

  // No frame runs between the removal and the new listener, so taking the first away must not mark
  // the object as having nobody left to hear.
  scene().Destroy(late);
  auto* other = ball->AddComponent<ContactLog>();
  Frames(3);
  EXPECT_GE(other->Count("CollisionStay", "Ground"), 2) << "the one left after a removal still hears";

  ball->tag = "Runner";  // the exit tells the sides as they are when the pair ends
  ball->GetComponent<eng::Rigidbody2D>()->gravityScale = 0;
  // At y 1.0 the ball's bottom rises from 0.5 to 0.9, clear of the ground's top at 0.5. With
  // gravity still on it would fall back and touch again.
  ball->GetComponent<eng::CircleCollider2D>()->radius = 0.1f;
  Frames(3);
  EXPECT_EQ(other->Count("CollisionExit", "Ground"), 1);
  const ContactLog::Entry* exit = LogOf(ground).Last("CollisionExit");
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->other, "Ball");
  EXPECT_EQ(exit->tag, "Runner");
}

// A capsule is three fixtures in Box2D but one collider to the game.
TEST_F(PhysicsContactTest, ACapsuleLyingFlatTouchesAsOneColliderWithTheMassOfItsOutline) {
  // Lying along x, a size of 2 by 0.5 gives end caps of radius 0.25 and a straight part 2 - 0.5 =
  // 1.5 long.
  GameObject* capsule = test::Build(scene(), "Capsule", {0, 1}, [](GameObject& o) {
    o.AddComponent<eng::Rigidbody2D>()->useAutoMass = true;
    auto* shape = o.AddComponent<eng::CapsuleCollider2D>();
    shape->size = {2, 0.5f};
    shape->direction = eng::CapsuleCollider2D::Direction::horizontal;
  });
  Frames(60);
  const float radius = 0.25f, length = 1.5f;
  // The outline's area is 0.75 for the middle plus about 0.196 for the two half circles, 0.946 in
  // all. Counting both end circles whole would give about 1.14, well outside the tolerance.
  EXPECT_NEAR(capsule->GetComponent<eng::Rigidbody2D>()->Mass(), 2 * radius * length + 3.14159f * radius * radius,
              0.05f);
  const ContactLog& log = LogOf(ground);
  EXPECT_EQ(log.Count("CollisionEnter", "Capsule"), 1);
  ASSERT_NE(log.Last("CollisionStay"), nullptr);
  // A flat body needs support at two places at least, so the points of the separate fixtures must
  // arrive together in one collision.
  EXPECT_GE(log.Last("CollisionStay")->points.size(), 2u);
  for (const eng::ContactPoint& p : log.Last("CollisionStay")->points) ExpectNormalUp(p.normal);
}

TEST_F(PhysicsContactTest, RaysStopAtTheNearestColliderOnTheMaskedLayers) {
  // No frame runs in this test, so the ball hangs at y 3 in spite of gravity and the distances
  // below hold.
  GameObject* ball = test::Ball(scene(), "Ball", {0, 3});
  ball->SetLayer(3);
  struct Case {
    uint32_t mask;
    const char* hit;  // empty: nothing
    float distance;
  };
  // From y 5 the ball's top at 3.5 is 1.5 away. A mask without bit 3 passes the ball by and
  // reaches the ground's top at 0.5, 4.5 away. A mask of 0 matches no layer.
  const Case cases[] = {{eng::PhysicsWorld::ALL_LAYERS, "Ball", 1.5f}, {~(1u << 3), "Ground", 4.5f}, {0, "", 0}};
  for (const Case& c : cases) {
    // The direction is deliberately not of length 1: distances must still come back in world
    // units, 1.5 and not 0.75.
    auto hit = eng::Physics2D::Raycast({0, 5}, {0, -2}, 10, c.mask);
    ASSERT_EQ(hit.has_value(), *c.hit != 0) << c.hit;
    if (!hit) continue;
    EXPECT_EQ(hit->collider->gameObject().name, c.hit);
    EXPECT_NEAR(hit->distance, c.distance, 0.02f);
    ExpectNormalUp(hit->normal);
  }
}

TEST_F(PhysicsContactTest, HooksMayRemoveWhatTheyTouch) {
  using Hook = std::function<void(const eng::Collision&)> ContactLog::*;
  struct Case {
    const char* name;
    // A pointer to a member, so a case can choose whether its action goes into the log's enter or
    // stay slot.
    Hook hook;
    std::function<void(const eng::Collision&)> action;
    bool removesFloor;  // else the ball removes itself
  };
  auto deactivate = [](const eng::Collision& c) { c.gameObject->SetActive(false); };
  const Case cases[] = {
      {"destroy the other", &ContactLog::onEnter, [](const eng::Collision& c) { eng::Destroy(c.gameObject.Get()); },
       true},
      {"deactivate the other", &ContactLog::onEnter, deactivate, true},
      // The pair ends while its stay is being delivered.
      {"deactivate the other in a stay", &ContactLog::onStay, deactivate, true},
      {"remove the other's collider", &ContactLog::onEnter,
       [](const eng::Collision& c) { eng::Destroy(c.collider.Get()); }, true},
      {"destroy itself", &ContactLog::onEnter,
       [](const eng::Collision& c) { eng::Destroy(&c.ownCollider->gameObject()); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // This floor lies well below the fixture's ground and is rebuilt for each case, since most
    // cases remove it. The references turn false once their object is destroyed, which the checks
    // below read.
    eng::Ref<GameObject> floor = test::Ground(scene(), {0, -5});
    eng::Ref<GameObject> ball = test::Ball(scene(), "Ball", {0, -3.9f});
    eng::Ref<GameObject> second = test::Ball(scene(), "Second", {0.2f, -2.8f});  // lands on the ball
    // The action runs for whatever the ball touches, the second ball included, so after the frames
    // any of the three objects may be gone.
    LogOf(ball.Get()).*c.hook = c.action;
    Frames(60);
    if (c.removesFloor) {
      ASSERT_TRUE(ball);
      // Exactly one of each: a floor removed inside a hook still ends its pair with an exit that
      // carries the floor's tag, and that exit is not delivered twice.
      EXPECT_EQ(LogOf(ball.Get()).CountTagged("CollisionEnter", "Ground"), 1);
      EXPECT_EQ(LogOf(ball.Get()).CountTagged("CollisionExit", "Ground"), 1);
    } else {
      EXPECT_FALSE(ball);
      // With the ball gone the second one drops onto the floor and stays there, so the only exit
      // the floor hears is the destroyed ball's.
      EXPECT_EQ(LogOf(floor.Get()).Count("CollisionExit"), 1);
    }
    // Objects that were merely deactivated still exist and must be destroyed here, while
    // references to destroyed ones are skipped.
    for (const auto& object : {floor, ball, second})
      if (object) scene().Destroy(object.Get());
    Frames(1);
  }
}

}  // namespace
