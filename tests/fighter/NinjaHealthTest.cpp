/*
 * Exercises how a fighter is hurt, healed, stunned and killed. State is read from outside: sprite
 * name, capsule collider, kinematic body, and the collision exemption between player 2's blade and
 * player 1's body. A hit leads through a frozen phase to invincibility; a stun leads through a
 * frozen opening to a hittable hang and then invincibility; death cuts across both. Tests that
 * need a fresh fight for each case call SetUp again.
 */
#include <gtest/gtest.h>

#include "boss/Switcher.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/DuelFixture.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponData.h"

namespace {

class NinjaHealthTest : public test::DuelFixture {
 protected:
  void SetUp() override {
    DuelFixture::SetUp();
    StartFight();
    SkipCountdown();
  }
  static const std::string& Shown(Ninja& ninja) { return ninja.GetComponent<eng::SpriteRenderer>()->sprite.name; }
  static bool CollidersOn(Ninja& ninja) { return ninja.GetComponent<eng::CapsuleCollider2D>()->Enabled(); }
  static bool Kinematic(Ninja& ninja) { return ninja.rb2d->IsKinematic(); }
  /// Whether player 2's blade passes through player 1's body.
  bool BladePassesP1() {
    // The first weapon script's collider stands for the blade. The exemption belongs to this pair
    // of colliders and says nothing about whether player 1's own is switched on.
    auto* blade = Rig(P2()).weaponScripts.front()->GetComponent<eng::Collider2D>();
    return eng::Physics2D::GetIgnoreCollision(blade, P1().GetComponent<eng::Collider2D>());
  }
};

// The two records act together: 30 / (2 x 1.5) = 10.
TEST_F(NinjaHealthTest, DefenceRecordsDivideTheDamage) {
  P1().AddDefenceMultiplier(DefenceMultiplier(2, u'd'));
  P1().AddDefenceMultiplier(DefenceMultiplier(1.5f, u'P'));
  float before = P1().Health();
  P1().TakeDamage(30);
  EXPECT_NEAR(before - P1().Health(), 10, 1e-4);
}

TEST_F(NinjaHealthTest, SpeedRecordsAddReplaceAndRemoveWithTheTopSpeed) {
  const float top = P1().originalTopSpeed;
  // The steps run in order on one fighter, and factor is the product of the records left after
  // each. Adding an id already present replaces its value and returns true: s 1.25 with S 1.2
  // gives 1.5, then s 2 gives 2 x 1.2 = 2.4. The removing steps return false just to fit the
  // table.
  struct Step {
    const char* what;
    std::function<bool(Ninja&)> act;
    bool replaced;
    float factor;
  } steps[] = {
      {"add s 1.25", [](Ninja& n) { return n.AddSpeedMultiplier(SpeedMultiplier(1.25f, u's')); }, false, 1.25f},
      {"add S 1.2", [](Ninja& n) { return n.AddSpeedMultiplier(SpeedMultiplier(1.2f, u'S')); }, false, 1.5f},
      {"add s 2 again", [](Ninja& n) { return n.AddSpeedMultiplier(SpeedMultiplier(2, u's')); }, true, 2.4f},
      {"remove S",
       [](Ninja& n) {
         n.RemoveSpeedMultiplier(u'S');
         return false;
       },
       false, 2},
      {"remove J, not there",
       [](Ninja& n) {
         n.RemoveSpeedMultiplier(u'J');
         return false;
       },
       false, 2},
      {"remove s",
       [](Ninja& n) {
         n.RemoveSpeedMultiplier(u's');
         return false;
       },
       false, 1},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(step.act(P1()), step.replaced) << step.what;
    EXPECT_NEAR(P1().TopSpeed(), top * step.factor, 1e-3) << step.what;
  }
}

TEST_F(NinjaHealthTest, TheDamageAndDefenceListsAreApart) {
  EXPECT_FALSE(P1().AddDamageMultiplier(DamageMultiplier(3, u'd')));
  float before = P1().Health();
  P1().TakeDamage(6);
  EXPECT_NEAR(before - P1().Health(), 6, 1e-4) << "a damage record with id d is no defence";
}

TEST_F(NinjaHealthTest, HealingStopsAtFullHealth) {
  P1().TakeDamage(4.99f);
  Seconds(2);
  // 10 is more than the 4.99 lost, so the surplus has to be cut off at startingHealth.
  P1().AddHealth(10);
  EXPECT_FLOAT_EQ(P1().Health(), P1().startingHealth);
}

TEST_F(NinjaHealthTest, AHitFreezesAndFlashesThenInvincibilityLetsTheOtherBladePass) {
  P1().TakeDamage(10);
  EXPECT_TRUE(P1().Frozen());
  EXPECT_TRUE(Kinematic(P1()));
  EXPECT_FALSE(CollidersOn(P1()));
  // The flash follows trunc(time left x 10): after one frame 0.5 - 1/60 gives 4 (second image).
  Frames(1);
  EXPECT_EQ(Shown(P1()), P1().hurt2Tex.name);
  Frames(9);  // 0.35 left: 3, the first image
  EXPECT_EQ(Shown(P1()), P1().hurt1Tex.name);
  // While frozen the body is out of reach because its collider is off; the exemption starts with
  // invincibility, when the collider is back on.
  EXPECT_FALSE(BladePassesP1());
  EXPECT_TRUE(RunUntil([&] { return !P1().Frozen(); }, 1));
  EXPECT_FALSE(Kinematic(P1()));
  EXPECT_TRUE(CollidersOn(P1()));
  EXPECT_TRUE(P1().FrozenOrInvincible());
  EXPECT_TRUE(BladePassesP1()) << "invincible";
  float health = P1().Health();
  EXPECT_TRUE(RunUntil([&] { return !P1().FrozenOrInvincible(); }, 1.1f));
  EXPECT_FALSE(BladePassesP1());
  EXPECT_EQ(P1().Health(), health);
}

TEST_F(NinjaHealthTest, AHitThatReachesZeroKillsAndLaterHitsAreIgnored) {
  P1().TakeDamage(P1().Health());
  // No frame runs between the blow and these checks, so the win and the loss of the joint must
  // happen within TakeDamage itself.
  EXPECT_LE(P1().Health(), 0);
  EXPECT_FALSE(P1().Frozen()) << "dying is not being hurt";
  EXPECT_TRUE(Match().sides[1].won);
  EXPECT_FALSE(Match().sides[0].won);
  EXPECT_EQ(P1().GetComponent<eng::HingeJoint2D>(), nullptr) << "the rig falls free";
  float health = P1().Health();
  P1().TakeDamage(10);
  EXPECT_EQ(P1().Health(), health);
}

TEST_F(NinjaHealthTest, AFighterWithASwitcherDoesNotEndTheFight) {
  P1().gameObject().AddComponent<Switcher>();
  P1().TakeDamage(200);
  EXPECT_FALSE(Match().sides[0].won);
  EXPECT_FALSE(Match().sides[1].won);
}

TEST_F(NinjaHealthTest, AStunFreezesThenHangsHittableThenEndsInInvincibility) {
  P1().Stun(1);
  EXPECT_TRUE(Kinematic(P1()));
  EXPECT_FALSE(CollidersOn(P1()));
  EXPECT_EQ(Shown(P1()), P1().hurt2Tex.name);
  EXPECT_FALSE(P1().FrozenOrInvincible()) << "the stun phases do not block hits";
  // Past the frozen opening but well inside the 1 s stun. The 0.8 s further down make it 1.05,
  // just after the end and still within the invincibility that follows.
  Seconds(0.25f);
  EXPECT_TRUE(CollidersOn(P1())) << "the frozen phase is over";
  EXPECT_TRUE(Kinematic(P1())) << "a stunned fighter hangs where it is";
  ASSERT_NE(P1().gameObject().FindChild("StunStars"), nullptr);
  EXPECT_NE(P1().gameObject().FindChild("StunStars/StunDisplay"), nullptr);
  Seconds(0.8f);
  EXPECT_EQ(P1().gameObject().FindChild("StunStars"), nullptr);
  EXPECT_FALSE(Kinematic(P1()));
  EXPECT_TRUE(P1().FrozenOrInvincible());
}

TEST_F(NinjaHealthTest, AHitDuringTheStunEndsItAndHurts) {
  P1().Stun(2);
  Seconds(0.5f);
  ASSERT_NE(P1().gameObject().FindChild("StunStars"), nullptr);
  // The stun has 1.5 s left here, so it is the hit that takes the stars away. The body must also
  // come free once the hurt is over.
  P1().TakeDamage(5);
  Frames(1);
  EXPECT_EQ(P1().gameObject().FindChild("StunStars"), nullptr);
  EXPECT_TRUE(P1().Frozen());
  EXPECT_TRUE(RunUntil([&] { return !P1().FrozenOrInvincible(); }, 2));
  EXPECT_FALSE(Kinematic(P1()));
}

// A dead fighter falls: neither a stun that the killing blow brings (the stun perk stuns after
// the damage) nor one that was running when it died may leave it hanging in the air.
TEST_F(NinjaHealthTest, AFighterKilledWhileOrBeforeAStunFallsInsteadOfHanging) {
  for (bool stunFirst : {true, false}) {
    // gtest has already run SetUp once; calling it again gives each pass a living fighter in a new
    // fight.
    SetUp();
    if (stunFirst) {
      P1().Stun(2);
      Seconds(0.3f);
      ASSERT_TRUE(Kinematic(P1()));
    }
    P1().TakeDamage(P1().Health());
    if (!stunFirst) P1().Stun(0.5f);
    // In the stun-first pass at most 1.3 s of the 2 s stun have run by the checks, so the fall
    // cannot come from the stun timing out.
    Seconds(1);
    EXPECT_FALSE(Kinematic(P1())) << (stunFirst ? "stunned, then killed" : "killed, then stunned");
    EXPECT_TRUE(CollidersOn(P1()));
    EXPECT_EQ(P1().gameObject().FindChild("StunStars"), nullptr);
  }
}

// However it goes, a stun ends with the fighter falling free and no stars left above it.
TEST_F(NinjaHealthTest, EveryStunEndsFreeWithoutStars) {
  // The ways a stun can leave its normal course: it is over before the frozen opening is, it has
  // no stars to spawn, or a second one starts while the first still has 0.5 s to go.
  struct Case {
    const char* what;
    std::function<void(Ninja&)> stun;
  } cases[] = {
      {"a stun shorter than its frozen opening", [](Ninja& n) { n.Stun(n.stunInvincibleTime / 2); }},
      {"a stun without stars to show",
       [](Ninja& n) {
         n.stunParticles = {};
         n.Stun(0.5f);
       }},
      {"a stun on top of a running one",
       [this](Ninja& n) {
         n.Stun(1);
         Seconds(0.5f);
         n.Stun(0.5f);
       }},
  };
  for (const Case& c : cases) {
    SetUp();
    c.stun(P1());
    // Long enough for the invincibility after the stun to run out too, which the
    // FrozenOrInvincible check needs.
    Seconds(2.5f);
    EXPECT_FALSE(Kinematic(P1())) << c.what;
    EXPECT_TRUE(CollidersOn(P1())) << c.what;
    EXPECT_FALSE(P1().FrozenOrInvincible()) << c.what;
    EXPECT_EQ(P1().gameObject().FindChild("StunStars"), nullptr) << c.what;
  }
}

}  // namespace
