/*
 * Launches projectiles from their templates in a running fight and checks aim, speed, hits,
 * lifetime and the special flights. Spawn replaces a template's launch numbers with plain ones,
 * the test changes what it is about, and Launch then sets the shot moving for its owner.
 * Directions are compared as angles read from the rigid body's velocity. Shots that may vanish are
 * watched through a reference that turns false when the object is gone, because the projectile
 * itself can't be asked any more.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Engine.h"
#include "match/DuelFixture.h"
#include "weapons/Boomerang.h"
#include "weapons/MasterShurikenProjectile.h"
#include "weapons/Projectile.h"
#include "weapons/TrackingProjectile.h"

namespace {

// Counter-clockwise from the right, in degrees, so straight up is 90 and 90 - Heading(v) is the
// clockwise turn away from up.
float Heading(eng::Vec2 v) { return std::atan2(v.y, v.x) * eng::RAD_TO_DEG; }

class ProjectileTest : public test::DuelFixture {
 protected:
  void SetUp() override {
    DuelFixture::SetUp();
    StartFight();
    SkipCountdown();
  }
  /// A projectile from the template at a fixed spot, pointing up, with the plain launch numbers.
  template <class T = Projectile>
  T& Spawn(const std::string& name, eng::Vec2 at = {0, 8}) {
    eng::GameObject* shot = eng::Instantiate(eng::LoadTemplate("projectiles/" + name), eng::Vec3(at), 0);
    T* projectile = shot->GetComponent<T>();
    // Fixed numbers, so the expected values below do not depend on how a template is tuned. A
    // speed of 10 is what the launch checks count on.
    projectile->startingVelocity = 10;
    projectile->aimAssistAngle = 15;
    projectile->startingPosition = 0;
    projectile->rotationSpeed = 0;
    return *projectile;
  }
  /// Launched from where it stands, along its own up direction.
  static void Launch(Projectile& p, Ninja& owner, bool accountForVelocity = false) {
    // The launch takes speed and direction from the fields as they stand, so a test sets aim
    // assist and similar values before this call.
    p.Init(owner.gameObject(), accountForVelocity, false, false);
  }
  static eng::Vec2 Velocity(const Projectile& p) { return p.GetComponent<eng::Rigidbody2D>()->Velocity(); }
  /// Puts the opponent at that angle from straight up (clockwise positive), 6 m away.
  void PlaceTarget(eng::Vec2 from, float degreesOffUp) {
    // Rotate turns counter-clockwise, hence the minus sign: 90 takes (0, 6) to (6, 0), which is to
    // the right.
    eng::Vec2 d = eng::Rotate({0, 6}, -degreesOffUp);
    P2().transform().SetPosition(eng::Vec3(from + d));
  }
  // Stands in for a contact reported by the physics, with one contact point at the target's
  // position, so a hit does not depend on the flight.
  static eng::Collision ContactWith(Projectile& p, eng::GameObject& target) {
    eng::Collision c;
    c.collider = target.GetComponent<eng::Collider2D>();
    c.ownCollider = p.GetComponent<eng::Collider2D>();
    c.gameObject = &target;
    c.tag = target.tag;
    c.contacts.push_back({target.transform().Position().XY(), {1, 0}});
    return c;
  }
};

TEST_F(ProjectileTest, AimAssistTurnsTowardsTheOpponentByAtMostItsAngle) {
  struct Case {
    const char* what;
    float targetOffUp;    // degrees, clockwise
    // Help is given in full up to 15 degrees and cut to 15 beyond that, as 40 shows. An opponent
    // at 90 degrees or behind gets none, rather than a turn of 15.
    float expectedOffUp;  // degrees the launch ends up turned
  } cases[] = {{"opponent straight to the right: no help", 90, 0},
               {"10 degrees off: exactly at the opponent", 10, 10},
               {"40 degrees off: turned by 15 only", 40, 15},
               {"behind: no help", 170, 0}};
  for (const Case& c : cases) {
    Projectile& arrow = Spawn("arrow");
    PlaceTarget({0, 8}, c.targetOffUp);
    Launch(arrow, P1());
    eng::Vec2 v = Velocity(arrow);
    // Aim assist turns the velocity without changing its length.
    EXPECT_NEAR(v.Length(), 10, 1e-3) << c.what;
    EXPECT_NEAR(90 - Heading(v), c.expectedOffUp, 1e-2) << c.what;
    eng::Destroy(&arrow.gameObject());
  }
}

TEST_F(ProjectileTest, ALaunchCarriesThreeQuartersOfTheOwnersVelocity) {
  Projectile& arrow = Spawn("arrow");
  // Without this the opponent's position could turn the shot and blur the sum. The owner's 4 to
  // the right adds 0.75 × 4 = 3, and the 10 upwards stays whole.
  arrow.aimAssistAngle = 0;
  P1().GetComponent<eng::Rigidbody2D>()->SetVelocity({4, 0});
  Launch(arrow, P1(), true);
  EXPECT_NEAR(Velocity(arrow).x, 3, 1e-3);
  EXPECT_NEAR(Velocity(arrow).y, 10, 1e-3);
}

TEST_F(ProjectileTest, ItHitsOnceThenPassesThroughWhileWallsStillBounceIt) {
  Projectile& star = Spawn("shuriken");
  Launch(star, P1());
  eng::GameObject* wall = eng::FindWithTag("Wall");
  ASSERT_NE(wall, nullptr);
  // The wall comes first, because the contact with a fighter switches the collider off and would
  // hide what a wall does.
  star.OnCollisionEnter(ContactWith(star, *wall));
  EXPECT_TRUE(star.GetComponent<eng::Collider2D>()->Enabled()) << "a wall does not stop it";

  float before = P2().Health();
  star.OnCollisionEnter(ContactWith(star, P2().gameObject()));
  EXPECT_NEAR(before - P2().Health(), star.damage, 1e-3);
  EXPECT_FALSE(star.GetComponent<eng::Collider2D>()->Enabled()) << "after a fighter it flies on as a ghost";
}

TEST_F(ProjectileTest, ItIsRemovedWhenItsLifetimeEnds) {
  Projectile& arrow = Spawn("arrow");
  arrow.lifeTime = 0.5f;
  Launch(arrow, P1());
  // Taken while the arrow exists. At 0.45 s it is still short of its 0.5 s, and at 0.55 s it must
  // be gone.
  eng::Ref<eng::GameObject> shot = &arrow.gameObject();
  Seconds(0.45f);
  EXPECT_TRUE(shot);
  Seconds(0.1f);
  EXPECT_FALSE(shot);
}

TEST_F(ProjectileTest, ATrackingProjectileTurnsAtMostSixDegreesATickAtItsLaunchSpeed) {
  auto& wisp = Spawn<TrackingProjectile>("spirit_wisp", {0, 10});
  // In degrees per second: 360 spread over 60 ticks gives the 6 degrees a tick.
  wisp.maxChangeDirection = 360;
  wisp.lifeTime = 10;
  PlaceTarget({0, 10}, 180);  // straight below: it has to turn right round
  Launch(wisp, P1());
  float last = Heading(Velocity(wisp));
  float largest = 0;
  // A half turn takes about 30 ticks at 6 degrees, so the wisp is still turning at its limit
  // during these 20.
  for (int tick = 0; tick < 20; ++tick) {
    Frames(1);
    float now = Heading(Velocity(wisp));
    // The difference is taken the short way round, so a step from 178 to -176 counts as 6 and not
    // as 354.
    largest = std::max(largest, std::fabs(eng::DeltaAngle(last, now)));
    EXPECT_NEAR(Velocity(wisp).Length(), 10, 1e-2);
    last = now;
  }
  // Checked from both sides: the turn must reach the limit and must not pass it.
  EXPECT_NEAR(largest, 6, 0.05);
}

TEST_F(ProjectileTest, ABoomerangReturnsAtTheSpeedItHadAndIsCaughtAtTheRig) {
  auto& boomerang = Spawn<Boomerang>("boomerang");
  boomerang.lifeTime = 0.3f;
  // A negative value makes the boomerang come back at the speed it had when it turned, which is
  // compared below.
  boomerang.returnSpeed = -1;
  Launch(boomerang, P1());
  eng::Ref<eng::GameObject> thrown = &boomerang.gameObject();
  float speedOut = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        // Overwritten until the turn, so it ends up as the last outward speed.
        if (!boomerang.Returning()) speedOut = Velocity(boomerang).Length();
        return boomerang.Returning();
      },
      1));
  Frames(1);
  EXPECT_NEAR(Velocity(boomerang).Length(), speedOut, 0.05f * speedOut);
  eng::Vec2 home = P1().weaponData->transform().Position().XY() - boomerang.transform().Position().XY();
  // The dot product of two unit vectors is the cosine of their angle, so 0.99 allows about 8
  // degrees.
  EXPECT_GT(Velocity(boomerang).Normalized().Dot(home.Normalized()), 0.99f) << "it heads for its owner's rig";
  EXPECT_TRUE(RunUntil([&] { return !thrown; }, 5)) << "caught at the rig";
}

TEST_F(ProjectileTest, AMasterStarSplitsIntoAnEvenFan) {
  struct Case {
    const char* what;
    int number;
    float angle;
    std::vector<float> expected;  // degrees from the master's direction
  } cases[] = {{"the default fan", 3, 30, {-30, 0, 30}},
               {"one child goes out at minus the angle", 1, 30, {-30}},
               {"a negative angle launches none", 3, -10, {}}};
  for (const Case& c : cases) {
    auto& master = Spawn<MasterShurikenProjectile>("master_star");
    master.childProjectileNumber = c.number;
    master.childProjectileAngle = c.angle;
    master.aimAssistAngle = 0;
    Launch(master, P1());
    float heading = Heading(Velocity(master));
    // Called directly, so the split happens now and the heading just read is still the master's
    // direction.
    master.LifeTimeOver();
    std::vector<float> offsets;
    for (Projectile* child : eng::FindObjectsOfType<Projectile>())
      if (child != &master) {
        offsets.push_back(eng::DeltaAngle(heading, Heading(Velocity(*child))));
        eng::Destroy(&child->gameObject());
      }
    // The search promises no order, and the expected angles are listed from smallest to largest.
    std::sort(offsets.begin(), offsets.end());
    // The sizes must agree before the loop below uses one index for both lists.
    ASSERT_EQ(offsets.size(), c.expected.size()) << c.what;
    for (size_t i = 0; i < offsets.size(); ++i) EXPECT_NEAR(offsets[i], c.expected[i], 0.05) << c.what;
    // Lets the destroyed children leave the scene, so the next case does not count them.
    Frames(1);
  }
}

}  // namespace
