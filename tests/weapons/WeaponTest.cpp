/*
 * Checks what a weapon's hit does in a running duel: the health lost, the freeze, the slowed time,
 * the effects, and the cases in which the hit must do nothing. The tests mostly build a collision
 * by hand and pass it straight to the piece's own hook, so no fighter has to be steered into
 * reach. Frames run only where a result depends on time passing, such as a freeze ending or an
 * animation moving on. Results are read from public members, the physics ignore state or a JSON
 * dump of the scene.
 */
#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/SceneDump.h"
#include "match/ComboCounter.h"
#include "match/DuelFixture.h"
#include "match/Shaker.h"
#include "match/TimeController.h"
#include "weapons/CutAnimation.h"
#include "weapons/Projectile.h"
#include "weapons/ShadowNinja.h"
#include "weapons/Shockwave.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponData.h"

namespace {

class WeaponTest : public test::DuelFixture {
 protected:
  // The table tests also call this by hand for each row, so it has to work several times within
  // one test.
  void SetUp() override {
    DuelFixture::SetUp();
    StartFight();
    SkipCountdown();
  }
  // Gives the first piece only, so the rig must hold at least one; front() on an empty list is
  // undefined.
  static Weapon& Blade(Ninja& ninja) { return *Rig(ninja).weaponScripts.front(); }
  /// What the physics reports when the blade's contact with the target begins.
  static eng::Collision ContactWith(Weapon& blade, eng::GameObject& target) {
    eng::Collision c;
    // The collision is seen from the blade: collider is the target's and ownCollider the blade's.
    // The ignore checks below query this same pair.
    c.collider = target.GetComponent<eng::Collider2D>();
    c.ownCollider = blade.GetComponent<eng::Collider2D>();
    c.gameObject = &target;
    c.tag = target.tag;
    // The first pair is where the strike test expects the cut and the shockwave, at (1, 2, 0).
    c.contacts.push_back({{1, 2}, {1, 0}});
    return c;
  }
  // Reads a component's state through the dump of its whole object, taking the first entry with
  // the same type name. The result is empty JSON if no entry matches.
  static eng::Json FieldsOf(const eng::Component& c) {
    eng::Json object = eng::DumpObject(c.gameObject());
    for (const auto& entry : object["components"])
      if (entry["type"] == c.TypeName()) return entry["fields"];
    return {};
  }
  // Returns the health lost during the call itself, so 0 means the hit was refused. No frame runs
  // in between.
  float Strike(Ninja& attacker, Ninja& target) {
    float before = target.Health();
    Blade(attacker).OnCollisionEnter(ContactWith(Blade(attacker), target.gameObject()));
    return before - target.Health();
  }
};

TEST_F(WeaponTest, AStrikeDealsTheDamageAndShowsItsEffectsAndSlowsTime) {
  float dealt = Strike(P1(), P2());
  EXPECT_NEAR(dealt, Blade(P1()).damage, 1e-4) << "no buffs: the piece's damage";
  EXPECT_EQ(Blade(P1()).lastHitNinja.Get(), &P2());
  EXPECT_TRUE(P2().Frozen());
  EXPECT_EQ(eng::Time::TimeScale(), NextFight().timeController->timeScale);
  // Asserted rather than expected, because the next line calls front(), which needs a non-empty
  // list.
  ASSERT_EQ(eng::FindObjectsOfType<CutAnimation>().size(), 1u);
  EXPECT_EQ(eng::FindObjectsOfType<CutAnimation>().front()->transform().Position(), eng::Vec3(1, 2, 0));
  ASSERT_EQ(eng::FindObjectsOfType<Shockwave>().size(), 1u);
  EXPECT_EQ(eng::FindObjectsOfType<Shockwave>().front()->transform().Position(), eng::Vec3(1, 2, 0));
}

TEST_F(WeaponTest, TheHitRuleSparesOwnFightersFrozenOrInvincibleOrDeadTargetsAndTheSameSide) {
  enum class Target { opponent, ownFighter, frozen, invincible, sameSide, stunned, dead };
  struct Case {
    const char* what;
    Target target;
    bool hits;
  } cases[] = {{"the opponent", Target::opponent, true},
               {"its own fighter", Target::ownFighter, false},
               {"a frozen opponent", Target::frozen, false},
               {"an invincible opponent", Target::invincible, false},
               {"a fighter of its own side", Target::sameSide, false},
               {"a stunned opponent", Target::stunned, true},
               {"a dead opponent", Target::dead, false}};
  for (const Case& c : cases) {
    // A fresh fight for each row keeps one row's freeze or death from deciding the next.
    SetUp();
    Ninja& struck = c.target == Target::ownFighter ? P1() : P2();
    switch (c.target) {
      case Target::frozen: P2().TakeDamage(1); break;
      case Target::invincible:
        P2().TakeDamage(1);
        // The same hit as in the frozen row, but the strike waits until the freeze is over. The
        // row therefore relies on invincibility outlasting the freeze.
        RunUntil([&] { return !P2().Frozen(); }, 1);
        break;
      // Sharing P1's opponent is what puts P2 on P1's side.
      case Target::sameSide: P2().otherNinjaScript = P1().otherNinjaScript; break;
      case Target::stunned:
        P2().Stun(1);
        Seconds(0.3f);
        break;
      case Target::dead: P2().SetHealth(0); break;
      default: break;
    }
    // Read after the row's preparation, so the 1 point taken there doesn't count as a hit.
    float before = struck.Health();
    Blade(P1()).OnCollisionEnter(ContactWith(Blade(P1()), struck.gameObject()));
    EXPECT_EQ(struck.Health() < before, c.hits) << c.what;
  }
}

TEST_F(WeaponTest, ASameSideTouchLetsTheBladePassFromThenOn) {
  P2().otherNinjaScript = P1().otherNinjaScript;
  eng::Collision touch = ContactWith(Blade(P1()), P2().gameObject());
  Blade(P1()).OnCollisionEnter(touch);
  EXPECT_TRUE(eng::Physics2D::GetIgnoreCollision(touch.ownCollider.Get(), touch.collider.Get()));
}

TEST_F(WeaponTest, AShadowsBladeHitsOnlyItsTargetAndPassesThroughEveryoneElse) {
  auto* shadow = Create("Shadow")->AddComponent<ShadowNinja>();
  shadow->gameObject().AddComponent<eng::Rigidbody2D>();
  shadow->gameObject().AddComponent<eng::CapsuleCollider2D>();
  shadow->otherNinja = &P2().gameObject();
  // The blade stays in P1's rig but now belongs to the shadow, so Strike(P1(), P2()) below is the
  // shadow's blow.
  Blade(P1()).Init(shadow->gameObject());
  Frames(1);
  Ninja& summoner = P1();
  summoner.otherNinjaScript = &P2();
  eng::Collision onSummoner = ContactWith(Blade(P1()), summoner.gameObject());
  Blade(P1()).OnCollisionEnter(onSummoner);
  EXPECT_EQ(summoner.Health(), summoner.startingHealth);
  EXPECT_TRUE(eng::Physics2D::GetIgnoreCollision(onSummoner.ownCollider.Get(), onSummoner.collider.Get()));
  EXPECT_GT(Strike(P1(), P2()), 0) << "its target";
}

TEST_F(WeaponTest, AttackPercentagesScaleTheDamage) {
  // SetUp has already started a fight without these factors, so they are set first and the fight
  // is started again.
  NextFight().sides[0].damageFactor = 1;
  NextFight().sides[1].damageFactor = 0.6f;
  StartFight();
  SkipCountdown();
  float byP1 = Strike(P1(), P2());
  RunUntil([&] { return !P1().FrozenOrInvincible() && !P2().FrozenOrInvincible(); }, 3);
  // With equal base damage only the side factors differ: if P1 deals 10, P2 must deal 6.
  Blade(P2()).damage = Blade(P1()).damage;
  float byP2 = Strike(P2(), P1());
  EXPECT_NEAR(byP2, 0.6f * byP1, 1e-4);
}

TEST_F(WeaponTest, ASecondHitOfACombosIncludesTheComboFactor) {
  float first = Strike(P1(), P2());
  // Without this wait the second strike would meet a frozen or invincible target and deal nothing.
  RunUntil([&] { return !P2().FrozenOrInvincible(); }, 3);
  float second = Strike(P1(), P2());
  EXPECT_GT(second, first * 1.05f);
}

// Whatever lands the blow, the match answers it the same way: the side's combo counts it, the
// camera shakes, time slows, and the damage carries this hit's combo factor, not the last one's.
TEST_F(WeaponTest, EveryKindOfHitGetsTheSameAnswerFromTheMatch) {
  enum class Source { blade, projectile, shadow };
  struct Case {
    const char* what;
    Source source;
    const char* name;  // the projectile's or the shadow's template; the boss's are launched by P1 here
  } cases[] = {{"a blade", Source::blade, ""},
               {"an arrow", Source::projectile, "projectiles/arrow"},
               {"a thrown star", Source::projectile, "projectiles/shuriken"},
               {"a boomerang", Source::projectile, "projectiles/boomerang"},
               {"the scythe's explosion", Source::projectile, "projectiles/explosion"},
               {"the boss's sword", Source::projectile, "projectiles/eclipse_sword"},
               {"the boss's laser", Source::projectile, "projectiles/laser"},
               {"a shadow fighter's blade", Source::shadow, "fighters/shadow_katana"}};
  for (const Case& c : cases) {
    SetUp();
    // The hit must replace this factor before it works out the damage. With a piece of damage 10,
    // the leftover 1.5 would give 15 instead of the expected 10.
    P1().AddDamageMultiplier(DamageMultiplier(1.5f, ComboCounter::MULTIPLIER_ID));  // from a combo long over
    Weapon* piece = &Blade(P1());
    if (c.source == Source::projectile) {
      eng::GameObject* shot = eng::Instantiate(eng::LoadTemplate(c.name), eng::Vec3(0, 8, 0), 0);
      piece = shot->GetComponent<Projectile>();
      static_cast<Projectile*>(piece)->Init(P1().gameObject(), false, false, false);
    } else if (c.source == Source::shadow) {
      // P1 is the summoner, and the combo checked below is P1's, not one of the shadow's.
      ShadowNinja* shadow = ShadowNinja::Summon(eng::LoadTemplate(c.name), {0, 8}, P1());
      ASSERT_NE(shadow, nullptr) << c.what;
      Frames(1);  // it comes into the fight on its first frame
      piece = &Blade(*shadow);
    }
    float before = P2().Health();
    piece->OnCollisionEnter(ContactWith(*piece, P2().gameObject()));
    EXPECT_NEAR(before - P2().Health(), piece->damage, 1e-4) << c.what << ": the first hit's factor is 1";
    // Dumped straight after the hit, before a frame can run down the slowed time or the shake.
    eng::Json scene = eng::DumpScene(*engine);
    EXPECT_FLOAT_EQ(scene["timeScale"].get<float>(), NextFight().timeController->timeScale) << c.what;
    EXPECT_EQ(FieldsOf(*P1().GetComponent<ComboCounter>())["combo"], 1) << c.what;
    EXPECT_GT(FieldsOf(*Match().cameraShaker)["shakeTimer"].get<float>(), 0) << c.what;
  }
}

TEST_F(WeaponTest, APieceAskedToSwitchOffShowsOneMoreFrameThenStops) {
  Weapon& blade = Blade(P1());
  // A spin to begin with, so that the zero checked later shows the switch-off stopped it.
  blade.GetComponent<eng::Rigidbody2D>()->SetAngularVelocity(90);
  P1().weaponDataScript->DisableNextFrame();
  // The request alone changes nothing yet; the piece goes off during the next frame.
  EXPECT_FALSE(blade.disabled);
  float timer = blade.animTimer;
  Frames(1);
  EXPECT_GT(blade.animTimer, timer) << "animated once more";
  EXPECT_TRUE(blade.disabled);
  EXPECT_FALSE(blade.GetComponent<eng::Collider2D>()->Enabled());
  EXPECT_TRUE(blade.GetComponent<eng::Rigidbody2D>()->IsKinematic());
  EXPECT_EQ(blade.GetComponent<eng::Rigidbody2D>()->AngularVelocity(), 0);
  timer = blade.animTimer;
  Frames(1);
  EXPECT_EQ(blade.animTimer, timer);
  // Unlike switching off, this takes effect at once, with no frame run before the checks.
  P1().weaponDataScript->EnableWeapons();
  EXPECT_FALSE(blade.disabled);
  EXPECT_TRUE(blade.GetComponent<eng::Collider2D>()->Enabled());
}

TEST_F(WeaponTest, TheWallFlagFollowsEachContactOfThePiece) {
  eng::GameObject* wall = eng::Find("RightWall");
  eng::Collision touch = ContactWith(Blade(P1()), *wall);
  // The steps share one piece and run in order. The expected value alternates, so each step after
  // the first must flip the flag left by the one before.
  struct Step {
    void (Weapon::*hook)(const eng::Collision&);
    bool touching;
  } steps[] = {{&Weapon::OnCollisionStay, true},
               {&Weapon::OnCollisionExit, false},
               {&Weapon::OnCollisionStay, true},
               {&Weapon::OnTriggerExit, false},
               {&Weapon::OnTriggerStay, true}};
  for (const Step& step : steps) {
    (Blade(P1()).*step.hook)(touch);
    EXPECT_EQ(P1().weaponDataScript->WeaponTouchingWall(), step.touching);
  }
}

TEST_F(WeaponTest, APieceNeverStrikesItsOwnFighter) {
  auto* own = P1().GetComponent<eng::Collider2D>();
  // Goes through the whole rig, not just the first piece that Blade() gives.
  for (auto& piece : Rig(P1()).weaponScripts)
    EXPECT_TRUE(eng::Physics2D::GetIgnoreCollision(piece->GetComponent<eng::Collider2D>(), own));
}

TEST_F(WeaponTest, ALoopOfSixFramesAtSixtyShowsEachFrameInTurnAndWrapsAtATenth) {
  Weapon& blade = Blade(P1());
  blade.textures.clear();
  for (int i = 0; i < 6; ++i) blade.textures.push_back({"loop/" + std::to_string(i)});
  blade.animFrameRate = 60;
  // Called again by hand so the length is worked out from the new images and rate: 6 / 60 = 0.1.
  blade.Start();
  EXPECT_FLOAT_EQ(blade.animSequenceLength, 0.1f);
  blade.animTimer = 0;
  const auto shown = [&] { return blade.GetComponent<eng::SpriteRenderer>()->sprite.name; };
  // The first frame shows loop/0, the fifth loop/4. Exact names are checked only this far, short
  // of the wrap.
  for (int i = 0; i < 5; ++i) {
    Frames(1);
    EXPECT_EQ(shown(), "loop/" + std::to_string(i));
  }
  // Sixty frames are about ten rounds of the loop. Here the timer only has to stay within the
  // length, with a small allowance for float rounding.
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    EXPECT_LT(blade.animTimer, 0.1f + 1e-5f);
    // rfind from position 0 gives 0 only when the name starts with the prefix, so this asks for
    // some image of the loop.
    EXPECT_EQ(shown().rfind("loop/", 0), 0u);
  }
}

}  // namespace
