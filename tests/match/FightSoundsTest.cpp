#include <gtest/gtest.h>

#include "engine/core/Collision.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/DuelFixture.h"
#include "match/FightSounds.h"
#include "weapons/Weapon.h"

namespace {

using K = ControllerKind;
using Cue = FightSounds::Cue;

class FightSoundsTest : public test::DuelFixture {
 protected:
  FightSounds& Sounds() { return *eng::FindObjectOfType<FightSounds>(); }
  int Plays(Cue cue) { return Sounds().Plays(cue); }
  static Weapon& Blade(Ninja& ninja) { return *Rig(ninja).weaponScripts.front(); }
  /// What the physics reports when the attacker's blade begins to touch the target's body.
  static void Strike(Ninja& attacker, Ninja& target) {
    eng::Collision c;
    c.collider = target.GetComponent<eng::Collider2D>();
    c.ownCollider = Blade(attacker).GetComponent<eng::Collider2D>();
    c.gameObject = &target.gameObject();
    c.tag = target.gameObject().tag;
    Blade(attacker).OnCollisionEnter(c);
  }
};

TEST_F(FightSoundsTest, TheCountdownBeatsThreeTimesThenSoundsItsMessageOnce) {
  StartFight();
  SkipCountdown();
  EXPECT_EQ(Plays(Cue::countdownBeep), 3);
  EXPECT_EQ(Plays(Cue::fight), 1);
}

// Holding both keys for a while is one take-off, however many steps the feet stay on the ground.
TEST_F(FightSoundsTest, AScriptedJumpSoundsOnceAndItsLandingOnce) {
  StartFight(K::p1NinjaController);
  SkipCountdown();
  ASSERT_TRUE(RunUntil([&] { return Plays(Cue::land) > 0; }, 3)) << "the fighters drop into the arena";
  Seconds(2);
  int landings = Plays(Cue::land);
  EXPECT_EQ(Plays(Cue::jump), 0);
  Press("A");
  Press("D");
  Seconds(0.3f);
  Release("A");
  Release("D");
  EXPECT_EQ(Plays(Cue::jump), 1);
  ASSERT_TRUE(RunUntil([&] { return Plays(Cue::land) > landings; }, 3)) << "it never came down";
  Seconds(1);
  EXPECT_EQ(Plays(Cue::land), landings + 1);
  EXPECT_EQ(Plays(Cue::jump), 1);
}

// The rig plays the hit itself; the heavy sound comes on top once the attacker's factors make the
// damage large. The death and then the banner follow.
TEST_F(FightSoundsTest, OnlyAHeavyHitAddsItsSoundAndADeathAndTheBannerSoundOnce) {
  StartFight();
  SkipCountdown();
  ASSERT_LT(Blade(P1()).damage, Sounds().heavyHitDamage) << "a plain katana hit is light";
  Strike(P1(), P2());
  EXPECT_EQ(Plays(Cue::heavyHit), 0);
  P2().AddDamageMultiplier(DamageMultiplier(Sounds().heavyHitDamage / Blade(P2()).damage, u'x'));
  Strike(P2(), P1());
  EXPECT_EQ(Plays(Cue::heavyHit), 1);
  EXPECT_EQ(Plays(Cue::death), 0);
  P2().TakeDamage(1000);
  EXPECT_EQ(Plays(Cue::death), 1);
  EXPECT_EQ(Plays(Cue::banner), 0);
  ASSERT_TRUE(RunUntil([&] { return Plays(Cue::banner) > 0; }, 10));
  Seconds(1);
  EXPECT_EQ(Plays(Cue::banner), 1);
  EXPECT_EQ(Plays(Cue::death), 1);
}

TEST_F(FightSoundsTest, AFighterThatReplacesAnotherIsHeardToo) {
  StartFight();
  SkipCountdown();
  eng::GameObject* body = eng::Instantiate(NextFight().GetP2Ninja(), eng::Vec3(5, 5, 0), 0);
  ASSERT_NE(body, nullptr);
  Ninja& newcomer = *body->GetComponent<Ninja>();
  Match().ReplaceNinja(P2(), newcomer);
  newcomer.TakeDamage(1000);
  EXPECT_EQ(Plays(Cue::death), 1);
}

// A blade whipped past the swing speed sounds once; a blade laid across the other fighter's sounds
// a clash once while they stay crossed. The bodies are out of the weapons' reach meanwhile (the
// rules after a fight), so the crossing cannot turn into a hit.
TEST_F(FightSoundsTest, ASwingAndACrossingOfBladesEachSoundOnce) {
  StartFight();
  SkipCountdown();
  Seconds(2);
  ASSERT_EQ(Plays(Cue::swing), 0) << "standing still swings nothing";
  ASSERT_EQ(Plays(Cue::clash), 0);
  Weapon& blade = Blade(P1());
  blade.GetComponent<eng::Rigidbody2D>()->SetVelocity({blade.swingSpeed * 2, 0});
  Frames(3);
  EXPECT_EQ(Plays(Cue::swing), 1);
  eng::Physics2D::ApplyLayerRules("fightOver");
  Weapon& other = Blade(P2());
  blade.GetComponent<eng::Rigidbody2D>()->Freeze();  // held still, so the hinges cannot pull them apart
  other.GetComponent<eng::Rigidbody2D>()->Freeze();
  other.transform().SetPosition(blade.transform().Position());
  other.transform().SetRotation(blade.transform().Rotation() + 90);
  Frames(10);
  EXPECT_EQ(Plays(Cue::clash), 1);
}

}  // namespace
