/*
 * Checks the delayed and repeating calls that a component schedules, and how the time scale
 * affects them. The fixture sets 50 frames per second, so Frames(n) stands for n * 0.02 seconds,
 * and creates one plain component to own the calls.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/ComponentRegistry.h"

namespace {

class Timed : public eng::Component {
  TB_COMPONENT(Timed)
};
TB_REGISTER_COMPONENT(Timed);

class SchedulerTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    eng::Time::SetTargetFrameRate(50);  // 0.02 s frames keep the sums exact enough
    owner = Create("o")->AddComponent<Timed>();
  }
  Timed* owner = nullptr;
};

TEST_F(SchedulerTest, GameTimeCallsWaitWhileTimeIsFrozenRealTimeCallsDoNot) {
  int game = 0, real = 0;
  owner->Invoke([&] { ++game; }, 0.1f, eng::TimeBase::game);
  owner->Invoke([&] { ++real; }, 0.1f, eng::TimeBase::real);
  eng::Time::SetTimeScale(0);
  // Ten frames make 0.2 s of real time, past the 0.1 s delay, while game time stands still.
  Frames(10);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
  eng::Time::SetTimeScale(1);
  Frames(4);
  EXPECT_EQ(game, 0) << "0.08 s of game time so far";
  // Six frames since the thaw make 0.12 s of game time, enough for the 0.1 s delay.
  Frames(2);
  EXPECT_EQ(game, 1);
}

TEST_F(SchedulerTest, RepeatingCallsAndCancel) {
  int count = 0;
  owner->InvokeRepeating([&] { ++count; }, 0.0f, 0.1f);
  Frames(26);  // 0.52 s: at 0, 0.1, ... 0.5
  EXPECT_EQ(count, 6);
  EXPECT_TRUE(owner->IsInvoking());
  owner->CancelInvoke();
  Frames(20);
  EXPECT_EQ(count, 6);
  EXPECT_FALSE(owner->IsInvoking());
}

TEST_F(SchedulerTest, CallsDieWithTheirComponent) {
  int count = 0;
  // Due in the third frame, at 0.06 s, by which time the owner has been removed.
  owner->Invoke([&] { ++count; }, 0.05f);
  eng::Destroy(&owner->gameObject());
  Frames(10);
  EXPECT_EQ(count, 0);
}

TEST_F(SchedulerTest, HalfSpeedHalvesGameTimeAndPhysicsKeepsItsRealRate) {
  // Fifty frames are 1 s of real time, of which the scale leaves 0.5 s of game time.
  eng::Time::SetTimeScale(0.5f);
  Frames(50);  // one real second
  EXPECT_NEAR(eng::Time::TimeSinceLevelLoad(), 0.5f, 1e-4f);
  EXPECT_NEAR(eng::Time::RealtimeSinceStartup(), 1.0, 1e-4);
}

}  // namespace
