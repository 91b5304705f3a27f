/*
 * Runs AI controllers against opponents frame by frame and checks which move the fighter ends up
 * in. A controller gathers frame time until its reaction time is reached, decides on a state and
 * exposes it as left and right buttons, which the fighter turns into its move on the following
 * frame. Fighters builds a pair that refer to each other, Steer puts a controller on one of them,
 * and the expectations count frames at 60 a second. The basic and advanced controllers are then
 * tested for their waits, hops, approach and retreat.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "ai/AdvancedAIController.h"
#include "ai/BasicAIController.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/SceneDump.h"
#include "fighter/Ninja.h"
#include "fighter/TutorialNinja.h"

namespace {

/// A base AI that counts its decisions and lets a test set its buttons.
class CountingAI : public BaseAIController {
  TB_COMPONENT(CountingAI)
 public:
  int decisions = 0;
  // Bypasses deciding altogether, so the value lasts only until the next decision; callers give
  // the controller a long reaction time.
  void Hold(State s) { state = s; }

 protected:
  void Process() override {
    ++decisions;
    BaseAIController::Process();
  }
};

/// Two kinematic fighters facing off: controllers and timers run, nothing moves by physics.
class AIControllerTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The frame counts in the tests rest on this rate: a reaction time of 0.5 s is 30 frames.
    eng::Time::SetTargetFrameRate(60);
  }
  /// Kinematic fighters unless `onGround`: then they stand on a ground under physics.
  std::pair<Ninja*, Ninja*> Fighters(eng::Vec2 own, eng::Vec2 opponent, bool onGround = false) {
    // The ground is made once per scene and found by its tag on later calls, so several pairs can
    // share it. Its centre at -0.5 with a height of 1 puts the top at y = 0, and it reaches from x
    // = -100 to 100.
    if (onGround && !scene().FindWithTag("Ground")) {
      auto* ground = Create("Ground");
      ground->tag = "Ground";
      ground->transform().SetPosition({0, -0.5f});
      ground->AddComponent<eng::BoxCollider2D>()->size = {200, 1};
    }
    Ninja* a = Fighter("Own", own, onGround);
    Ninja* b = Fighter("Opponent", opponent, onGround);
    // The links can be set only once both fighters exist.
    a->otherNinja = &b->gameObject();
    b->otherNinja = &a->gameObject();
    return {a, b};
  }
  template <class Controller>
  Controller* Steer(Ninja* fighter, float reactionTime) {
    auto* controller = fighter->gameObject().AddComponent<Controller>();
    controller->ninja = &fighter->gameObject();
    controller->reactionTime = reactionTime;
    return controller;
  }
  // Reads a component's state through the scene dump, matching the entry by type name, and returns
  // an empty Json when the object has no such component. A second component of the same type on
  // that object would not be reached.
  static eng::Json FieldsOf(const eng::Component& c) {
    eng::Json object = eng::DumpObject(c.gameObject());
    for (const auto& entry : object["components"])
      if (entry["type"] == c.TypeName()) return entry["fields"];
    return {};
  }

 private:
  Ninja* Fighter(const std::string& name, eng::Vec2 at, bool dynamic) {
    auto* object = Create(name);
    object->transform().SetPosition(at);
    object->AddComponent<eng::Rigidbody2D>()->SetKinematic(!dynamic);
    object->AddComponent<eng::CapsuleCollider2D>();
    return object->AddComponent<Ninja>();
  }
};

TEST_F(AIControllerTest, DecidesEveryThirtiethFrameAndTheFighterFollowsOnTheNext) {
  auto [own, opponent] = Fighters({-5, 2}, {5, 2});
  auto* ai = Steer<CountingAI>(own, 0.5f);
  // 29 frames gather 29/60 s, about 0.483, just short of the 0.5 s needed.
  Frames(29);
  EXPECT_EQ(ai->decisions, 0);
  Frames(1);
  EXPECT_EQ(ai->decisions, 1);
  EXPECT_EQ(own->moveState, Ninja::MoveState::none) << "decided at the end of frame 30";
  Frames(1);
  EXPECT_EQ(own->moveState, Ninja::MoveState::turnRight);
  Frames(29);
  EXPECT_EQ(ai->decisions, 2);
  opponent->transform().SetPosition({-5, 8});  // straight above: equal x leans left
  // The last decision was on frame 60, so the next falls on frame 90 and the fighter follows on
  // frame 91.
  Frames(31);
  EXPECT_EQ(own->moveState, Ninja::MoveState::turnLeft);
}

TEST_F(AIControllerTest, ALongFrameDecidesOnceAndTheNextFrameAgain) {
  auto [own, opponent] = Fighters({-5, 2}, {5, 2});
  auto* ai = Steer<CountingAI>(own, 0.5f);
  eng::Time::SetTimeScale(72);  // one 1.2 s frame
  Frames(1);
  eng::Time::SetTimeScale(1);
  // One decision takes 0.5 s off the 1.2 s gathered and leaves 0.7 s. That is enough for a second
  // decision on the next frame, which leaves about 0.22 s, too little for a third.
  EXPECT_EQ(ai->decisions, 1);
  EXPECT_NEAR(FieldsOf(*ai)["reactionTimer"].get<float>(), 0.7f, 1e-5);
  Frames(1);
  EXPECT_EQ(ai->decisions, 2);
  Frames(1);
  EXPECT_EQ(ai->decisions, 2);
}

TEST_F(AIControllerTest, ButtonsOfEachState) {
  auto [own, opponent] = Fighters({-5, 2}, {5, 2});
  // A reaction time of 100 s keeps decisions out of this test, so each held state stays as set.
  auto* ai = Steer<CountingAI>(own, 100);
  struct Case {
    AIState state;
    bool left, right;
    Ninja::MoveState move;
  } cases[] = {{AIState::none, false, false, Ninja::MoveState::none},
               {AIState::left, true, false, Ninja::MoveState::turnLeft},
               {AIState::right, false, true, Ninja::MoveState::turnRight},
               {AIState::jump, true, true, Ninja::MoveState::jump}};
  for (const auto& c : cases) {
    ai->Hold(c.state);
    EXPECT_EQ(ai->IsLeftButtonDown(), c.left);
    EXPECT_EQ(ai->IsRightButtonDown(), c.right);
    Frames(1);
    EXPECT_EQ(own->moveState, c.move);
  }
}

TEST_F(AIControllerTest, BasicAIJumpsAfterItsWaitAndHoldsUntilTheNextDecision) {
  // Several fighters at once, each drawing its own waits.
  std::vector<std::pair<Ninja*, BasicAIController*>> fighters;
  for (int i = 0; i < 12; ++i) {
    auto [own, opponent] = Fighters({-5, 2}, {5, 2});
    fighters.emplace_back(own, Steer<BasicAIController>(own, 0.5f));
  }
  // 0 stands for "not seen yet", which works because frames are counted from 1.
  std::vector<int> firstJump(fighters.size(), 0), jumpEnd(fighters.size(), 0);
  for (int frame = 1; frame <= 300; ++frame) {
    Frames(1);
    for (size_t i = 0; i < fighters.size(); ++i) {
      bool jumping = fighters[i].first->moveState == Ninja::MoveState::jump;
      if (jumping && !firstJump[i]) firstJump[i] = frame;
      if (!jumping && firstJump[i] && !jumpEnd[i]) jumpEnd[i] = frame;
    }
  }
  std::set<int> distinct;
  for (size_t i = 0; i < fighters.size(); ++i) {
    // A wait of 1 to 3 s counted down, a tick to schedule the hold, a tick that holds, then applied.
    EXPECT_GE(firstJump[i], 60 + 3);
    EXPECT_LE(firstJump[i], 180 + 3);
    // 300 frames are enough for each fighter to finish: the latest first jump is frame 183, and at
    // most 61 frames later it ends, on frame 244.
    ASSERT_GT(jumpEnd[i], 0);
    EXPECT_GE(jumpEnd[i] - firstJump[i], 6) << "a hold of at least 0.1 s";
    EXPECT_LE(jumpEnd[i] - firstJump[i], 30 + 31) << "at most 0.5 s held, then up to the next decision";
    // Decisions fall on multiples of 30, so a jump dropped on frame 120 is seen to end on frame
    // 121, and 120 % 30 is 0.
    EXPECT_EQ((jumpEnd[i] - 1) % 30, 0) << "the jump ends on the tick after a decision";
    distinct.insert(firstJump[i]);
  }
  EXPECT_GT(distinct.size(), 6u) << "the waits are random";
}

TEST_F(AIControllerTest, BasicAIHopsAtANearOpponentAndWalksToAFarOne) {
  // The two pairs stand far apart on the same ground, so neither gets in the other's way.
  auto [near, nearOpponent] = Fighters({40, 1.5f}, {45, 1.5f}, true);
  auto [far, farOpponent] = Fighters({-30, 1.5f}, {0, 1.5f}, true);
  for (Ninja* walker : {near, far})
    walker->GetComponent<eng::Rigidbody2D>()->fixedRotation = true;  // the bare fighter tumbles
  Steer<BasicAIController>(near, 0.05f);
  Steer<BasicAIController>(far, 0.05f);
  bool nearJumped = false, farJumped = false;
  for (int frame = 0; frame < 55; ++frame) {  // under the shortest wait before a random jump
    Frames(1);
    nearJumped = nearJumped || near->moveState == Ninja::MoveState::jump;
    farJumped = farJumped || far->moveState == Ninja::MoveState::jump;
  }
  EXPECT_TRUE(nearJumped) << "5 m off on the ground: a hop";
  EXPECT_FALSE(farJumped) << "30 m off: it walks";
  EXPECT_EQ(far->moveState, Ninja::MoveState::turnRight);
}

// The hop brings the blade in first only from the fighter's feet; right after a hit the opponent
// cannot be hit, so the walker keeps off its blade; lying still on its head it tries the other way.
TEST_F(AIControllerTest, BasicAIHopsOnlyFromItsFeetAndKeepsOffAnOpponentItCannotHit) {
  enum class Setup { upright, onItsHead, opponentHurt };
  struct Case {
    const char* what;
    Setup setup;
    float apart;  // m, the opponent on the right
    bool hops;    // within the first 0.4 s
    Ninja::MoveState after;
  } cases[] = {{"on its feet, 5 m off: a hop", Setup::upright, 5, true, Ninja::MoveState::jump},
               {"on its head: no hop, and after half a second still there it rolls the other way", Setup::onItsHead, 5,
                false, Ninja::MoveState::turnLeft},
               {"2 m off a hurt opponent: it leans away", Setup::opponentHurt, 2, false, Ninja::MoveState::turnLeft}};
  float x = -60;
  for (const Case& c : cases) {
    // The cases run at x = -40, 0 and 40, because the fighters of earlier cases stay in the scene;
    // all three spots lie on the ground, which ends at 100.
    x += 40;
    auto [own, opponent] = Fighters({x, 0.55f}, {x + c.apart, 0.55f}, true);  // just above the ground
    if (c.setup == Setup::onItsHead) own->transform().SetRotation(180);
    own->GetComponent<eng::Rigidbody2D>()->fixedRotation = true;  // the bare fighter tumbles
    // A kinematic opponent is not moved by physics, so the distance changes only through the
    // walker.
    opponent->GetComponent<eng::Rigidbody2D>()->SetKinematic(true);
    Steer<BasicAIController>(own, 0.05f);
    Frames(6);  // on the ground
    // The hit comes after the settling frames, so the time in which the opponent cannot be hit
    // begins together with the watched frames.
    if (c.setup == Setup::opponentHurt) opponent->TakeDamage(1);
    bool hopped = false;
    for (int frame = 0; frame < 24; ++frame) {
      Frames(1);
      hopped = hopped || own->moveState == Ninja::MoveState::jump;
    }
    EXPECT_EQ(hopped, c.hops) << c.what;
    // With the 6 and 24 frames before, this makes 54 frames, or 0.9 s: past the half second on its
    // head, yet short of the 1 s that is the shortest wait before a random jump.
    Frames(24);
    // A case whose `after` is jump gets no check here, as only the hop itself counts for it.
    if (c.after != Ninja::MoveState::jump) {
      EXPECT_EQ(own->moveState, c.after) << c.what;
    }
  }
}

TEST_F(AIControllerTest, AdvancedAIApproachesAttacksAndBacksOffFromAHurtOpponent) {
  // The AI stands on the right, drawn mirrored to face the idle opponent on its left.
  auto [own, opponent] = Fighters({15, 2}, {-15, 2});
  auto* ai = Steer<AdvancedAIController>(own, 0.5f);
  Frames(31);
  EXPECT_FALSE(FieldsOf(*ai)["tactic"]["isValid"].get<bool>()) << "30 apart is out of range";
  EXPECT_EQ(own->moveState, Ninja::MoveState::turnLeft);
  EXPECT_LT(own->transform().LocalScale().x, 0) << "mirrored to face left";

  opponent->transform().SetPosition({4, 2});
  Frames(30);
  auto tactic = FieldsOf(*ai)["tactic"];
  EXPECT_TRUE(tactic["isValid"].get<bool>());
  EXPECT_EQ(tactic["type"], "attack") << "two upright fighters drawn facing each other";
  int number = tactic["number"];
  // The entries of the row are weights for the numbers 0 to 3. Number 1 has weight 0 and must not
  // be picked; the other three may be, so the test accepts each of them.
  EXPECT_TRUE(number == 0 || number == 2 || number == 3) << "long attack row 3 is (1, 0, 1, 0.5): " << number;

  opponent->TakeDamage(10);
  Frames(30);
  EXPECT_FALSE(FieldsOf(*ai)["tactic"]["isValid"].get<bool>());
  // The first index is the tactic type, with attack at 0, and the second is the number that was
  // running when the opponent was hurt.
  EXPECT_EQ(FieldsOf(*ai)["tacticEffectiveness"][0][number], 2) << "the running tactic is credited";
  Frames(1);
  EXPECT_EQ(own->moveState, Ninja::MoveState::turnRight) << "backing off from the hurt opponent";
}

// Hanging over the player's weapon, the training dummy is reached only with a jump.
TEST_F(AIControllerTest, AdvancedAIJumpsAtATrainingDummyHangingAloft) {
  auto [own, stand] = Fighters({0, 2}, {30, 2});
  auto* body = Create("Dummy");
  body->transform().SetPosition({6, 2});
  body->AddComponent<eng::Rigidbody2D>()->SetKinematic(true);
  body->AddComponent<eng::CapsuleCollider2D>();
  auto* dummy = body->AddComponent<TutorialNinja>();
  // The dummy replaces the ordinary opponent from Fighters, which stays in the scene 30 m away and
  // plays no part.
  own->otherNinja = body;
  dummy->otherNinja = &own->gameObject();
  Steer<AdvancedAIController>(own, 0.5f);
  Frames(31);
  EXPECT_NE(own->moveState, Ninja::MoveState::jump) << "on the ground the dummy is fought like anyone";
  // One point below airHealth is what sends the dummy up, as the InAir check confirms.
  dummy->SetHealth(dummy->airHealth - 1);
  Frames(2);
  ASSERT_TRUE(dummy->InAir());
  // This is frame 33, while the next regular decision is not due until frame 60: the jump at a
  // hanging dummy does not wait for the reaction time.
  EXPECT_EQ(own->moveState, Ninja::MoveState::jump);
}

}  // namespace
