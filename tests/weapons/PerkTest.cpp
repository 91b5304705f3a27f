/*
 * Plays duels with weapons that carry perks and checks what each kind of perk does to its fighter,
 * the opponent and the scene. Fight equips both sides and skips the countdown; a test then adjusts
 * the perk's numbers, waits for the charge and triggers the perk with a damage call or a hand-made
 * collision. The order matters, because the perk belongs to the fighter's rig and exists only once
 * the fight has started. Being hit normally empties the charge, so a test that needs it again has
 * to wait once more. The shadow tests build on the same helpers and add a search for summoned
 * fighters.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "match/DuelFixture.h"
#include "match/GameOverText.h"
#include "weapons/DauntlessPerk.h"
#include "weapons/ExplosionPerk.h"
#include "weapons/Projectile.h"
#include "weapons/RecoveryPerk.h"
#include "weapons/ShadowNinja.h"
#include "weapons/ShadowNinjaPerk.h"
#include "weapons/ShieldPerk.h"
#include "weapons/SwiftnessPerk.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponPerk.h"

namespace {

// Catalogue ids of weapons that carry one perk of each kind.
constexpr int KATANA = 0;         // none
constexpr int TANTO = 11;         // precision
constexpr int BO_STAFF = 2;       // recovery
constexpr int KUNAI = 3;          // swiftness
constexpr int CLUB = 4;           // dauntless
constexpr int SCYTHE = 10;        // explosion
constexpr int SAI = 13;           // shield
constexpr int SHADOW_TWINS = 20;  // shadow ninjas

class PerkTest : public test::DuelFixture {
 protected:
  // The weapon ids must be set before StartFight, which equips the fighters from them. The
  // opponent gets the katana by default, which has no perk that could disturb the measurement.
  void Fight(int p1Weapon, int p2Weapon = KATANA) {
    NextFight().sides[0].weaponId = p1Weapon;
    NextFight().sides[1].weaponId = p2Weapon;
    StartFight();
    SkipCountdown();
  }
  // Takes the first perk of the rig, so the fighter must hold a weapon that has one; the katana
  // does not qualify.
  static WeaponPerk& PerkOf(const Ninja& fighter) { return *Rig(fighter).weaponPerks.front(); }
  // The type has to match the weapon passed to Fight, since the cast yields null for another kind
  // of perk.
  template <class T>
  static T& PerkOf(const Ninja& fighter) {
    return *dynamic_cast<T*>(&PerkOf(fighter));
  }
  void Charge(WeaponPerk& perk) {
    // The extra second leaves room for the tick on which the charge completes.
    ASSERT_TRUE(RunUntil([&] { return perk.Activated(); }, perk.chargeTime + 1));
  }
  /// A hit that leaves the fighter alive, then the hurt time waited out.
  void Hurt(Ninja& fighter, float damage = 1) {
    fighter.TakeDamage(damage);
    RunUntil([&] { return !fighter.FrozenOrInvincible(); }, 3);
  }
  // Builds the contact by hand, so a test can touch a wall at a chosen moment without steering the
  // weapon there.
  static eng::Collision WallContact(Weapon& piece) {
    eng::Collision c;
    eng::GameObject* wall = eng::FindWithTag("Wall");
    c.collider = wall->GetComponent<eng::Collider2D>();
    c.ownCollider = piece.GetComponent<eng::Collider2D>();
    c.gameObject = wall;
    c.tag = wall->tag;
    return c;
  }
};

TEST_F(PerkTest, APerkIsActiveOnTheTickItsChargeTimeIsReachedAndReadsHalfAtHalfTime) {
  Fight(TANTO);
  WeaponPerk& perk = PerkOf(P1());
  perk.chargeTime = 3;
  // The charge has already begun during the countdown or the first ticks, so the gain is measured
  // from here: 1.5 s of 3 s adds 0.5.
  float start = perk.getPercentage();
  Seconds(1.5f);
  EXPECT_NEAR(perk.getPercentage() - start, 0.5f, 1e-3);
  float before = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        // Keeps the last reading before activation. One tick at 60 a second adds 1/180, about
        // 0.0056, so that reading must lie below 1 but above 1 - 1.5/180, about 0.9917.
        if (!perk.Activated()) before = perk.getPercentage();
        return perk.Activated();
      },
      3));
  EXPECT_LT(before, 1) << "not active a tick early";
  EXPECT_GT(before, 1 - 1.5f / (60 * 3)) << "active on the very tick the charge fills";
  EXPECT_FLOAT_EQ(perk.getPercentage(), 1);
  Seconds(1);
  EXPECT_FLOAT_EQ(perk.getPercentage(), 1) << "held full while active";
}

TEST_F(PerkTest, ASurvivedHitEmptiesEveryPerkButDauntless) {
  for (int weapon : {TANTO, BO_STAFF, KUNAI, SCYTHE, SAI, SHADOW_TWINS, 1, 5, 7, 8}) {
    Fight(weapon);
    Seconds(1);
    // Without some charge beforehand, the zero after the hit would prove nothing.
    for (auto& perk : Rig(P1()).weaponPerks) ASSERT_GT(perk->getPercentage(), 0) << "weapon " << weapon;
    P1().TakeDamage(1);
    for (auto& perk : Rig(P1()).weaponPerks) EXPECT_EQ(perk->getPercentage(), 0) << "weapon " << weapon;
  }
  Fight(CLUB);
  Seconds(0.5f);
  P1().TakeDamage(50);
  // The reading is the lost share of the starting health, so a wound of 50 out of 100 would show
  // as 0.5.
  EXPECT_NEAR(PerkOf(P1()).getPercentage(), P1().startingHealth > 0 ? 50 / P1().startingHealth : 0, 0.01f)
      << "dauntless shows the wound instead of a charge";
}

TEST_F(PerkTest, DauntlessGivesMoreDamageTheMoreItsFighterIsWounded) {
  Fight(CLUB);
  auto& dauntless = PerkOf<DauntlessPerk>(P1());
  dauntless.maxMultiplier = 1.5f;
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(dauntless.Multiplier(), 1) << "full health";
  // A quarter of the health is left, so three quarters of the bonus apply: 1 + (1.5 - 1) × 0.75 =
  // 1.375.
  P1().SetHealth(P1().startingHealth * 0.25f);
  Seconds(0.2f);
  EXPECT_NEAR(dauntless.Multiplier(), 1.375f, 1e-4);
  float product = 1;
  // Multipliers from other sources count as 1 here, so the product holds the dauntless factor
  // alone.
  for (const auto& m : P1().damageMultipliers) product *= m.Id() == DauntlessPerk::MULTIPLIER_ID ? m.Multiplier() : 1;
  EXPECT_NEAR(product, 1.375f, 1e-4) << "the fighter carries the factor";
}

TEST_F(PerkTest, RecoveryHealsItsShareOfTheDamageButNeverAboveFullHealth) {
  Fight(BO_STAFF);
  auto& recovery = PerkOf<RecoveryPerk>(P1());
  recovery.recoveryPercentage = 0.5f;
  // The damage is taken as a share of the victim's full health and scaled to the healer's: 20/100
  // × 50 × 0.5 = 5. So 40 becomes 45, while 48 would reach 53 and stops at 50.
  P1().startingHealth = 50;
  P2().startingHealth = 100;
  struct Case {
    float healthBefore, healthAfter;
  } cases[] = {{40, 45}, {48, 50}};
  for (const Case& c : cases) {
    Charge(recovery);
    P1().SetHealth(c.healthBefore);
    // Called directly rather than through a hit, so the damage is exactly 20 and P2 is not
    // touched.
    recovery.OnDamageOtherNinja(20);
    EXPECT_NEAR(P1().Health(), c.healthAfter, 1e-4);
    EXPECT_FALSE(recovery.Activated()) << "one hit spends it";
  }
}

TEST_F(PerkTest, AShieldTakesNearlyAllOfOneHitAndBreaks) {
  Fight(SAI);
  auto& shield = PerkOf<ShieldPerk>(P1());
  // The damage is divided by this number, so a hit of 20 costs about 0.0098 health.
  shield.protection = 2048;
  Charge(shield);
  EXPECT_NE(P1().gameObject().FindChild("Shield"), nullptr) << "the shield shows";
  float before = P1().Health();
  P1().TakeDamage(20);
  EXPECT_NEAR(before - P1().Health(), 20.0f / 2048, 1e-5);
  EXPECT_FALSE(shield.Activated());
  // Zero damage, called for its waiting: a second blow during the hurt time would not land, and
  // the check for a full hit would fail.
  Hurt(P1(), 0);
  before = P1().Health();
  P1().TakeDamage(20);
  EXPECT_NEAR(before - P1().Health(), 20, 1e-4) << "the next hit lands in full";
}

TEST_F(PerkTest, SwiftnessRestoresTheDustColourOnlyAfterChangingIt) {
  Fight(KUNAI);
  auto& swiftness = PerkOf<SwiftnessPerk>(P1());
  eng::Color start = P1().dustClouds->startColor;
  Seconds(0.5f);
  // A hit also resets the perk, and before its first activation there is no remembered colour to
  // put back. The dust must keep the colour it started with.
  Hurt(P1());
  EXPECT_EQ(P1().dustClouds->startColor, start) << "hit before its first activation";
  Charge(swiftness);
  EXPECT_EQ(P1().dustClouds->startColor, swiftness.speedColour);
  EXPECT_NEAR(P1().TopSpeed(), P1().originalTopSpeed * swiftness.multiplierAmount, 1e-3);
  P1().TakeDamage(1);
  EXPECT_EQ(P1().dustClouds->startColor, start);
  EXPECT_NEAR(P1().TopSpeed(), P1().originalTopSpeed, 1e-3);
}

TEST_F(PerkTest, AnExplosionChargedThenHitShowsNoGlowNextTimeButStillBlowsUpOnAWall) {
  Fight(SCYTHE);
  auto& perk = PerkOf<ExplosionPerk>(P1());
  perk.chargeTime = 1;
  Charge(perk);
  EXPECT_NE(P1().weaponData->FindChild("ExplosionReady"), nullptr);
  Hurt(P1());
  EXPECT_EQ(P1().weaponData->FindChild("ExplosionReady"), nullptr);
  // Longer than the charge time of 1 s, so the perk is full again although its glow stays away.
  Seconds(1.2f);
  EXPECT_EQ(P1().weaponData->FindChild("ExplosionReady"), nullptr) << "no glow on the next full charge";
  Weapon& blade = *Rig(P1()).weaponScripts.front();
  // The explosion depends on the charge and not on the glow object, which is why the touch still
  // works.
  blade.OnCollisionEnter(WallContact(blade));
  Frames(1);
  EXPECT_NE(eng::Find("Explosion"), nullptr) << "the wall touch still explodes";
}

TEST_F(PerkTest, AnExplosionFromTheRigDamagesTheOpponentItReaches) {
  Fight(SCYTHE);
  auto& perk = PerkOf<ExplosionPerk>(P1());
  perk.chargeTime = 0.1f;
  Charge(perk);
  // The opponent is placed on the weapon rig, where the explosion begins, so it is within reach
  // from the start.
  P2().transform().SetPosition(P1().weaponData->transform().Position());
  Weapon& blade = *Rig(P1()).weaponScripts.front();
  float before = P2().Health();
  blade.OnCollisionEnter(WallContact(blade));
  EXPECT_TRUE(RunUntil([&] { return P2().Health() < before; }, 0.5f));
}

// Starts each test in a running fight where P1 holds the weapon that summons shadows. Shadows()
// searches the scene at the moment of the call, so its pointers are good only until a shadow is
// destroyed.
class ShadowTest : public PerkTest {
 protected:
  void SetUp() override {
    PerkTest::SetUp();
    Fight(SHADOW_TWINS);
  }
  std::vector<ShadowNinja*> Shadows() { return eng::FindObjectsOfType<ShadowNinja>(); }
};

TEST_F(ShadowTest, EachOfTwoTemplatesIsPickedHalfTheTime) {
  auto& perk = PerkOf<ShadowNinjaPerk>(P1());
  ASSERT_EQ(perk.shadowNinjas.size(), 2u);
  // Shorter than one tick, so the perk fires again on every frame and 200 frames give 200 picks.
  perk.chargeTime = 0.001f;
  std::map<std::string, int> picked;
  for (int i = 0; i < 200; ++i) {
    Frames(1);
    for (ShadowNinja* shadow : Shadows()) {
      ++picked[shadow->gameObject().name];
      // Removed straight after counting, so that no shadow is counted again on a later frame.
      eng::Destroy(&shadow->gameObject());
    }
  }
  ASSERT_EQ(picked.size(), 2u);
  for (const auto& [name, count] : picked) {
    // The limits lie 35 from the mean. One standard deviation is sqrt(200 × 0.5 × 0.5), about
    // 7.07, so an even pick strays that far very rarely.
    EXPECT_GT(count, 65) << name;  // 100 expected; three standard deviations is about 21
    EXPECT_LT(count, 135) << name;
  }
}

TEST_F(ShadowTest, AShadowFightsOnlyItsTargetAndFadesAwayWithoutEndingTheMatch) {
  auto& perk = PerkOf<ShadowNinjaPerk>(P1());
  perk.chargeTime = 0.1f;
  ASSERT_TRUE(RunUntil([&] { return !Shadows().empty(); }, 1));
  // Stops further summoning, so the first shadow found stays the one under test and its removal
  // can be observed.
  perk.SetEnabled(false);
  Frames(2);
  ShadowNinja& shadow = *Shadows().front();
  EXPECT_EQ(shadow.otherNinja.Get(), &P2().gameObject());
  Weapon& blade = *Rig(shadow).weaponScripts.front();
  eng::Collision onSummoner;
  onSummoner.collider = P1().GetComponent<eng::Collider2D>();
  onSummoner.ownCollider = blade.GetComponent<eng::Collider2D>();
  onSummoner.gameObject = &P1().gameObject();
  float p1Health = P1().Health();
  blade.OnCollisionEnter(onSummoner);
  EXPECT_EQ(P1().Health(), p1Health) << "never its summoner";
  // The same contact with just the other fighter put in, so any difference in damage comes from
  // who was touched.
  eng::Collision onTarget = onSummoner;
  onTarget.collider = P2().GetComponent<eng::Collider2D>();
  onTarget.gameObject = &P2().gameObject();
  float p2Health = P2().Health();
  blade.OnCollisionEnter(onTarget);
  EXPECT_LT(P2().Health(), p2Health) << "its target";
  Seconds(1);  // the hit's slow motion passes

  // This reference turns false once the object is destroyed, whereas the plain reference to the
  // shadow must not be used after the fade.
  eng::Ref<eng::GameObject> shadowObject = &shadow.gameObject();
  shadow.TakeDamage(shadow.startingHealth + 1);
  EXPECT_TRUE(shadow.Dead());
  Seconds(0.5f);
  ASSERT_TRUE(shadowObject);
  EXPECT_NEAR(shadow.GetComponent<eng::SpriteRenderer>()->color.a, 0.5f, 0.05f) << "half faded";
  Seconds(0.55f);
  EXPECT_FALSE(shadowObject) << "gone after its 1 s of fading";
  // Time for a game-over text to appear, if the shadow's death had been taken for a fighter's.
  Seconds(2.5f);
  EXPECT_EQ(eng::FindObjectOfType<GameOverText>(), nullptr) << "the match goes on";
  EXPECT_GT(P1().Health(), 0);
  EXPECT_GT(P2().Health(), 0);
}

TEST_F(ShadowTest, AShadowLeavesWhenItsTargetIsGone) {
  auto& perk = PerkOf<ShadowNinjaPerk>(P1());
  perk.chargeTime = 0.1f;
  ASSERT_TRUE(RunUntil([&] { return !Shadows().empty(); }, 1));
  perk.SetEnabled(false);
  eng::Ref<eng::GameObject> shadow = &Shadows().front()->gameObject();
  eng::Destroy(&P2().gameObject());
  // Three frames are far less than the 1 s fade, so a shadow without a target goes at once instead
  // of fading.
  Frames(3);
  EXPECT_FALSE(shadow);
}

}  // namespace
