/*
 * Checks how a fighter turns, walks, jumps, rights itself and faces its opponent on the running
 * physics. Some tests play a fight and look at how the body behaves; others hold the body in a set
 * pose and run a few frames, or call FixedUpdate directly to see one rule alone. Transform
 * rotations grow counter-clockwise, while the working angle is the lean clockwise, so a lean to
 * the right is positive. A lean drives the fighter to its own side.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "match/DuelFixture.h"
#include "weapons/Weapon.h"

namespace {

class NinjaMovementTest : public test::DuelFixture {
 protected:
  /// Degrees from upright, either way.
  static float Tilt(const Ninja& ninja) { return std::fabs(eng::DeltaAngle(0, ninja.transform().Rotation())); }
  static eng::Rigidbody2D& Body(Ninja& ninja) { return *ninja.rb2d; }
};

TEST_F(NinjaMovementTest, DummiesSpawnApartSettleUprightAndFaceEachOther) {
  StartFight();
  // Read before any further frame runs, while the fighters are still where they spawned.
  EXPECT_EQ(P1().transform().Position(), eng::Vec3(-7.5f, 5, 0));
  EXPECT_EQ(P2().transform().Position(), eng::Vec3(7.5f, 5, 0));
  SkipCountdown();
  Seconds(3);
  EXPECT_LT(Tilt(P1()), 0.5f);
  EXPECT_LT(Tilt(P2()), 0.5f);
  EXPECT_TRUE(P1().TouchingGround());
  // Facing is the sign of the x scale.
  EXPECT_EQ(P1().transform().LocalScale().x, 1) << "the left fighter faces right";
  EXPECT_EQ(P2().transform().LocalScale().x, -1) << "the right fighter faces left";
}

// The turning torque stays below gravity's largest righting torque, so a held key finds a lean
// to walk at instead of rolling the fighter onto its head.
TEST_F(NinjaMovementTest, HoldingDLeansPlayerOneClockwiseWalksItRightAndLettingGoRightsIt) {
  StartFight(ControllerKind::p1NinjaController);
  SkipCountdown();
  // Lets the fighter land and settle, so the start position is taken at rest.
  Seconds(2);
  float startX = P1().transform().Position().x;
  Press("D");
  Seconds(1);
  EXPECT_EQ(P1().moveState, Ninja::MoveState::turnRight);
  EXPECT_GT(P1().transform().Position().x, startX + 2);
  // Checks every frame of two seconds, because a fighter that rolled right over could be back in
  // the range at the end.
  for (int frame = 0; frame < 2 * FPS; ++frame) {
    float lean = Ninja::ConvertToWorkingAngle(P1().transform().Rotation());
    ASSERT_GT(lean, 30) << "clockwise lean in degrees, frame " << frame << " of the held lean";
    ASSERT_LT(lean, 80) << "clockwise lean in degrees, frame " << frame << " of the held lean";
    Frames(1);
  }
  EXPECT_GT(P1().transform().Position().x, startX + 5) << "it walks the way it leans";
  Release("D");
  Seconds(2);
  EXPECT_LT(Tilt(P1()), 5);
}

TEST_F(NinjaMovementTest, BothKeysLiftTheFighterAndLettingGoOfOneEndsThePushAtOnce) {
  StartFight(ControllerKind::p1NinjaController);
  SkipCountdown();
  Seconds(2);
  float groundY = P1().transform().Position().y;
  Press("A");
  Press("D");
  Seconds(0.3f);
  EXPECT_EQ(P1().moveState, Ninja::MoveState::jump);
  EXPECT_FALSE(P1().TouchingGround());
  EXPECT_GT(Body(P1()).Velocity().y, 5);
  Release("A");
  Frames(1);
  EXPECT_EQ(P1().moveState, Ninja::MoveState::turnRight) << "the key still held turns";
  // Stops just after the top of the flight, so the height below is read near its peak.
  EXPECT_TRUE(RunUntil([&] { return Body(P1()).Velocity().y < 0; }, 2));
  EXPECT_GT(P1().transform().Position().y, groundY + 2) << "a clear lift";
  Release("D");
}

TEST_F(NinjaMovementTest, WorkingAngleIsTheClockwiseLean) {
  struct Case {
    float platform, lean;
  } cases[] = {{0, 0}, {90, -90}, {180, -180}, {270, 90}, {359, 1}, {-90, 90}, {-270, -90}, {-200, -160}};
  // The lean is the negated rotation wrapped to a half turn either way: 270 gives -270 + 360 = 90,
  // and -200 gives 200 - 360 = -160.
  for (const Case& c : cases) EXPECT_NEAR(Ninja::ConvertToWorkingAngle(c.platform), c.lean, 1e-4) << c.platform;
}

// Holds the fighter still at a rotation and lets the righting rule pick its turn.
TEST_F(NinjaMovementTest, SelfRightingTurnsTheShortWayOutsideTheDeadZones) {
  // At 90 the fighter lies over to its left, so the short way up is a right turn; 270 is the
  // mirror case. Around upright, 1.5 and 359 are close enough to leave alone while 2 and 358 are
  // not; around upside down, 179 to 181 give no turn.
  struct Case {
    float rotation;
    Ninja::MoveState expected;
  } cases[] = {{90, Ninja::MoveState::turnRight}, {2, Ninja::MoveState::turnRight},  {1.5f, Ninja::MoveState::none},
               {179, Ninja::MoveState::none},     {180, Ninja::MoveState::none},     {181, Ninja::MoveState::none},
               {270, Ninja::MoveState::turnLeft}, {358, Ninja::MoveState::turnLeft}, {359, Ninja::MoveState::none}};
  StartFight();
  SkipCountdown();
  // Keeps gravity and the righting torque from moving the body out of the pose under test.
  Body(P1()).SetKinematic(true);
  for (const Case& c : cases) {
    P1().transform().SetRotation(c.rotation);
    Body(P1()).SetAngularVelocity(0);
    // Longer than the second without input that must pass before righting starts.
    Seconds(1.1f);
    EXPECT_EQ(P1().moveState, c.expected) << c.rotation;
  }
}

TEST_F(NinjaMovementTest, AFighterLyingOnItsSideRightsItselfASecondAfterTheLastInput) {
  StartFight(ControllerKind::p1NinjaController);
  SkipCountdown();
  Press("D");
  Frames(1);
  Release("D");
  // Laid on its left side, so righting has to show as a right turn.
  P1().transform().SetRotation(90);
  for (int frame = 0; frame < 0.9f * FPS; ++frame) {
    Frames(1);
    ASSERT_EQ(P1().moveState, Ninja::MoveState::none) << "no righting during the first second";
  }
  // With the 0.9 s above, righting has to begin between about 0.9 and 1.1 s after the key is let
  // go.
  EXPECT_TRUE(RunUntil([&] { return P1().moveState == Ninja::MoveState::turnRight; }, 0.2f));
  EXPECT_TRUE(RunUntil([&] { return Tilt(P1()) < 2; }, 3));
}

TEST_F(NinjaMovementTest, SpinAndRiseAreCappedButAFallIsNot) {
  StartFight();
  SkipCountdown();
  // A rise of 30 is cut to 15 and a spin of 1000 to 720 in either direction; a fall of 30 and a
  // spin of 100 stay as they are.
  struct Case {
    eng::Vec2 velocity;
    float spin;
    float expectedVy, expectedSpin;
  } cases[] = {{{0, 30}, 1000, 15, 720}, {{0, 30}, -1000, 15, -720}, {{0, -30}, 100, -30, 100}};
  for (const Case& c : cases) {
    // High above the ground, so no contact interferes.
    P1().transform().SetPosition({-7.5f, 30, 0});
    Body(P1()).SetVelocity(c.velocity);
    Body(P1()).SetAngularVelocity(c.spin);
    // Called directly, so no physics step adds gravity before the speeds are read.
    P1().FixedUpdate();
    EXPECT_NEAR(Body(P1()).Velocity().y, c.expectedVy, 1e-3);
    EXPECT_NEAR(Body(P1()).AngularVelocity(), c.expectedSpin, 1e-2);
  }
}

// The sideways speed limit is |lean| x topSpeed; a blade against the wall on the fighter's own
// side stops the drive towards that wall, limit included.
TEST_F(NinjaMovementTest, ABladeOnTheWallStopsTheDriveIntoThatWall) {
  StartFight();
  SkipCountdown();
  // Rotation 300 is a lean of 60 degrees to the right, and sin 60 = 0.866 of the top speed 12
  // limits 20 to about 10.4. The speed stays 20 only where the blade touches and the lean points
  // to the wall on the fighter's side: right at x 20, left at x -20. Leaning away from the wall
  // keeps the limit.
  struct Case {
    float x, rotation;
    bool touchingWall;
    float expectedVx;
  } cases[] = {{20, 300, false, 0.8660254f * 12},
               {20, 300, true, 20},
               {20, 60, true, 0.8660254f * 12},
               {-20, 60, true, 20},
               {-20, 60, false, 0.8660254f * 12}};
  Body(P1()).SetKinematic(true);  // holds the pose set below
  for (const Case& c : cases) {
    P1().transform().SetPosition({c.x, 10, 0});
    P1().transform().SetRotation(c.rotation);
    Frames(1);
    // Set after the frame, so FixedUpdate meets the row's values and not what the frame left
    // behind.
    Rig(P1()).weaponScripts.front()->touchingWall = c.touchingWall;
    Body(P1()).SetVelocity({20, 0});
    P1().FixedUpdate();
    // Compares the size of the speed only, as the rows lean both ways.
    EXPECT_NEAR(std::fabs(Body(P1()).Velocity().x), c.expectedVx, 1e-3)
        << c.x << " " << c.rotation << " " << c.touchingWall;
  }
}

TEST_F(NinjaMovementTest, FacingWaitsWhileTheOpponentIsCloseAndTurnsLeftOnEqualX) {
  StartFight();
  SkipCountdown();
  for (auto* fighter : {&P1(), &P2()}) {
    Body(*fighter).SetKinematic(true);  // a kinematic body keeps its velocity: stop it
    Body(*fighter).SetVelocity({0, 0});
    Body(*fighter).SetAngularVelocity(0);
  }
  P1().transform().SetPosition({0, 10, 0});
  P2().transform().SetPosition({-1, 10, 0});  // behind, closer than flipDistance
  Seconds(0.2f);
  EXPECT_EQ(P1().transform().LocalScale().x, 1) << "keeps facing right";
  // Three units away is beyond flipDistance, so the turn held back at one unit now happens.
  P2().transform().SetPosition({-3, 10, 0});
  Seconds(0.2f);
  EXPECT_EQ(P1().transform().LocalScale().x, -1);
  P2().transform().SetPosition({0, 13, 0});  // straight above: equal x
  // With no minimum distance, equal x does not count as too close, and the facing rule has to
  // decide.
  P2().flipDistance = 0;
  Seconds(0.2f);
  EXPECT_EQ(P2().transform().LocalScale().x, -1) << "equal x faces left";
}

}  // namespace
