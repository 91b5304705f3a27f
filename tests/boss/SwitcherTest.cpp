/*
 * Plays duels in which player 1 falls while carrying a switch component, and checks the fighter
 * that takes over. Each fixture starts a fight, adds the component to player 1's object, gives it
 * a template and only then skips the countdown. A test deals damage equal to player 1's health,
 * takes the replacement from NewNinja and steps simulated time through the transition. The
 * component sits on the fallen fighter and goes with it, so tests read its fields before the
 * transition has run out.
 */
#include <gtest/gtest.h>

#include "boss/EclipseSwitcher.h"
#include "boss/Switcher.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Engine.h"
#include "match/CameraTracker.h"
#include "match/DuelFixture.h"
#include "match/Parallax.h"

namespace {

/// Player 1 carries a switcher that brings in a plain fighter.
class SwitcherTest : public test::DuelFixture {
 protected:
  void SetUp() override {
    DuelFixture::SetUp();
    StartFight();
    switcher = P1().gameObject().AddComponent<Switcher>();
    switcher->ninjaToSpawn = eng::LoadTemplate("fighters/ninja");
    SkipCountdown();
  }
  /// Kills player 1 and returns the newcomer.
  Ninja& SwitchP1() {
    // Damage equal to the current health is just enough to kill. The newcomer must exist as soon
    // as TakeDamage returns, since no frame runs in between.
    P1().TakeDamage(P1().Health());
    EXPECT_NE(switcher->NewNinja(), nullptr);
    return *switcher->NewNinja();
  }
  static bool CanBeHit(Ninja& n) { return n.GetComponent<eng::CapsuleCollider2D>()->Enabled(); }

  Switcher* switcher = nullptr;
};

TEST_F(SwitcherTest, TheNewcomerFillsUpFrozenThenFightsOn) {
  P1().startingHealth = 100;
  // The newcomer's starting health is the fallen fighter's times this factor: 100 * 1.5 = 150.
  switcher->healthPercentage = 1.5f;
  Ninja& newcomer = SwitchP1();
  EXPECT_EQ(&P1(), &newcomer) << "the newcomer holds player 1's place";
  EXPECT_FLOAT_EQ(newcomer.startingHealth, 150);
  EXPECT_LT(newcomer.Health(), 0.1f);
  EXPECT_FALSE(Match().sides[1].won) << "the fight goes on";

  const eng::Vec3 start = newcomer.transform().Position();
  Seconds(switcher->transitionTime / 2);
  // The tolerance of 2 leaves room for time that advances in whole frames.
  EXPECT_NEAR(newcomer.Health(), 75, 2) << "half the fill, half the health";
  EXPECT_FALSE(CanBeHit(newcomer));
  EXPECT_TRUE(newcomer.rb2d->IsKinematic());
  EXPECT_NEAR((newcomer.transform().Position().XY() - start.XY()).Length(), 0, 1e-4) << "it does not move";

  // The transition time is read before the frames run; by the end of this span the component is
  // gone.
  Seconds(switcher->transitionTime / 2 + 0.1f);
  EXPECT_FLOAT_EQ(newcomer.Health(), 150);
  EXPECT_TRUE(CanBeHit(newcomer));
  EXPECT_FALSE(newcomer.rb2d->IsKinematic());
  EXPECT_EQ(eng::FindObjectsOfType<Switcher>().size(), 0u) << "the fallen fighter went with its switcher";
  EXPECT_EQ(eng::FindObjectsOfType<Ninja>().size(), 2u);
}

TEST_F(SwitcherTest, TheMatchDamageRecordIsPassedOnWhenThereIsOne) {
  const float given = P1().damageMultipliers.front().Multiplier();
  struct Case {
    const char* what;
    bool fallenHasRecord;
    float expected;
  };
  // Without a record of its own to pass on, the newcomer keeps the one the match gave it.
  for (const Case& c : {Case{"passed on", true, 1.7f}, Case{"none to pass", false, given}}) {
    // Each case needs a new duel, because the switch in the case before has already replaced
    // player 1.
    SetUp();
    P1().RemoveDamageMultiplier(DamageMultiplier::MATCH_ID);
    if (c.fallenHasRecord) P1().AddDamageMultiplier(DamageMultiplier(1.7f, DamageMultiplier::MATCH_ID));
    Ninja& newcomer = SwitchP1();
    // Counting all matches, rather than stopping at the first, shows a record that was added
    // beside the newcomer's own instead of replacing it.
    int records = 0;
    float factor = 0;
    for (const DamageMultiplier& record : newcomer.damageMultipliers)
      if (record.SameID(DamageMultiplier::MATCH_ID)) {
        ++records;
        factor = record.Multiplier();
      }
    EXPECT_EQ(records, 1) << c.what;
    EXPECT_FLOAT_EQ(factor, c.expected) << c.what;
  }
}

TEST_F(SwitcherTest, TheFightEndsWhenTheNewcomerFalls) {
  Ninja& newcomer = SwitchP1();
  // Waits out the transition, because the newcomer cannot be hit while it fills up.
  Seconds(switcher->transitionTime + 0.5f);
  EXPECT_FALSE(Match().sides[1].won);
  newcomer.TakeDamage(newcomer.Health());
  EXPECT_TRUE(Match().sides[1].won);
}

/// Player 1 carries the boss's switch, and the sky holds an eclipse held in place by parallax.
class EclipseSwitcherTest : public test::DuelFixture {
 protected:
  void SetUp() override {
    DuelFixture::SetUp();
    StartFight();
    switcher = P1().gameObject().AddComponent<EclipseSwitcher>();
    switcher->ninjaToSpawn = eng::LoadTemplate("fighters/ninja");
    eclipse = engine->scene().CreateObject("EclipseBackground");
    eclipse->transform().SetPosition({4, 14, 0});
    eclipse->transform().SetLocalScale({6, 6, 1});
    eclipse->AddComponent<Parallax>();
    SkipCountdown();
  }
  CameraTracker& Tracker() { return *eng::FindObjectOfType<CameraTracker>(); }
  static float ScaleOf(const Ninja& boss) { return boss.transform().LocalScale().x; }

  EclipseSwitcher* switcher = nullptr;
  eng::GameObject* eclipse = nullptr;
};

TEST_F(EclipseSwitcherTest, TheBossStaysSmallForEightSecondsWhileTheEclipseMergesIntoIt) {
  const eng::Vec3 fallenAt = P1().transform().Position();
  P1().TakeDamage(P1().Health());
  Ninja& boss = *switcher->NewNinja();
  const eng::Vec3 bossAt = boss.transform().Position();
  EXPECT_TRUE(Tracker().eclipseCamera);
  EXPECT_FLOAT_EQ(ScaleOf(boss), 0.05f);
  Frames(1);
  EXPECT_EQ(eclipse->GetComponent<Parallax>(), nullptr) << "freed from the sky";

  Seconds(2);  // the camera's second, then half the merge
  // Halfway through the merge each value is the mean of its start and its target; the scale is (6
  // + 0.375) / 2 = 3.1875.
  EXPECT_NEAR(eclipse->transform().Position().x, (4 + bossAt.x) / 2, 0.1f);
  EXPECT_NEAR(eclipse->transform().LocalScale().x, (6 + 0.375f) / 2, 0.1f);
  EXPECT_NEAR(switcher->transform().Position().x, (fallenAt.x + bossAt.x) / 2, 0.1f);
  EXPECT_LT(boss.Health(), 0.1f) << "the health fill waits for the merge";

  // About 7.8 s have now passed since the fall, so the boss is still small; the next 0.4 s cross
  // the eight-second mark.
  Seconds(5.8f);
  EXPECT_FLOAT_EQ(ScaleOf(boss), 0.05f);
  EXPECT_TRUE(Tracker().eclipseCamera);
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(ScaleOf(boss), 1);
  EXPECT_FALSE(Tracker().eclipseCamera);
  EXPECT_FLOAT_EQ(boss.Health(), boss.startingHealth);
  EXPECT_EQ(eng::Find("EclipseBackground"), nullptr);
  Seconds(1);
  // Standing (or leaning) on the ground its centre is well above it; a speck of a body lies at 0.08.
  EXPECT_GT(boss.transform().Position().y, 1) << "a full-size body rests on the ground";
}

}  // namespace
