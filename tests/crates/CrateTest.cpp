/*
 * Follows crates from the spawner's shuffled sequence through the fall and the parachute to what
 * they do to a fighter. The fixture starts a duel and switches the match's own spawner off, so a
 * test decides which crates exist. Some tests build a second spawner with very short intervals;
 * others drop a crate from its template, run a frame and call the payload's collision handler with
 * a hand-made collision, so that a pick-up needs no real contact. Objects that may vanish during a
 * test are held by eng::Ref, which turns false once they are gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "crates/AddAttack.h"
#include "crates/AddHealth.h"
#include "crates/BombCrate.h"
#include "crates/Crate.h"
#include "crates/CrateSpawner.h"
#include "crates/Parachute.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/SceneDump.h"
#include "fighter/AttackRemover.h"
#include "match/CameraTracker.h"
#include "match/DuelFixture.h"
#include "weapons/Weapon.h"

namespace {

class CrateTest : public test::DuelFixture {
 protected:
  void SetUp() override {
    DuelFixture::SetUp();
    StartFight();
    SkipCountdown();
    spawner = Match().crateSpawner.Get();
    spawner->SetEnabled(false);  // the tests drop their own crates
  }
  /// A field of the first component of that type on the object, as the dump shows it.
  static nlohmann::json Field(const eng::GameObject& object, const std::string& type, const std::string& name) {
    const auto dump = eng::DumpObject(object);
    for (const auto& component : dump["components"])
      if (component["type"] == type) return component["fields"][name];
    // With no such component the result is a null JSON value, and reading a number from it throws.
    return nullptr;
  }
  static eng::GameObject* Drop(const std::string& kind, eng::Vec3 at) {
    return eng::Instantiate(eng::LoadTemplate("crates/" + kind), at);
  }
  /// The sequence a spawner builds from the templates (named by their last letter) and passes.
  std::string SequenceOf(const std::vector<std::string>& kinds, int passes) {
    auto* built = Create("Spawner")->AddComponent<CrateSpawner>();
    for (const auto& kind : kinds) built->crates.push_back(eng::LoadTemplate("crates/" + kind));
    built->crateSequenceLengthMultiplier = passes;
    // The sequence is built in the spawner's first frame, so the crates and the number of passes
    // must be set before it.
    Frames(1);
    std::string letters;
    // Index 7 is the character after "crates/", so "crates/attack" gives "a" and "crates/defence"
    // gives "d".
    for (const auto& entry : built->Sequence()) letters += entry.name.substr(7, 1);
    // Removes the spawner, so that repeated calls do not leave a crowd of them dropping crates.
    eng::Destroy(&built->gameObject());
    return letters;
  }
  static eng::Collision Touch(eng::GameObject& by) {
    eng::Collision collision;
    collision.gameObject = &by;
    return collision;
  }
  // A buff is a child object with an AttackRemover. A child already marked for destruction can
  // still be in the list, so it is not counted.
  int BuffsOn(const Ninja& fighter) const {
    int count = 0;
    for (auto* child : fighter.transform().Children())
      count += child->GetComponent<AttackRemover>() && !child->DestroyPending();
    return count;
  }
  // Returns 0 when the fighter has no record with this id, which the tests use to see that a buff
  // has ended.
  float Factor(const Ninja& fighter, char16_t id) const {
    for (const auto& record : fighter.damageMultipliers)
      if (record.SameID(id)) return record.Multiplier();
    return 0;
  }

  CrateSpawner* spawner = nullptr;
};

// Each pass holds both kinds and no kind repeats across a seam, so the first pass fixes the rest:
// after "ad" the next pass must open with "a". The order is random, hence the twenty runs.
TEST_F(CrateTest, TwoKindsOverThreePassesStrictlyAlternate) {
  for (int run = 0; run < 20; ++run) {
    std::string order = SequenceOf({"attack", "defence"}, 3);
    EXPECT_TRUE(order == "adadad" || order == "dadada") << order;
  }
}

TEST_F(CrateTest, ThreeKindsNeverRepeatAcrossTheSeamOfTwoPassesAndEachPassHoldsEveryKind) {
  for (int run = 0; run < 30; ++run) {
    std::string order = SequenceOf({"attack", "defence", "speed"}, 4);
    ASSERT_EQ(order.size(), 12u);
    for (int pass = 0; pass < 4; ++pass) {
      std::string kinds = order.substr(pass * 3, 3);
      std::sort(kinds.begin(), kinds.end());
      EXPECT_EQ(kinds, "ads") << order;
      if (pass > 0) {
        // Compares the first crate of a pass with the last of the pass before; for pass 1 these
        // are indexes 3 and 2.
        EXPECT_NE(order[pass * 3], order[pass * 3 - 1]) << order;
      }
    }
  }
}

TEST_F(CrateTest, AnEmptySequenceDropsNothingAndNoPassesMeanNoSequence) {
  EXPECT_EQ(SequenceOf({"attack"}, 0), "");
  auto* empty = Create("Spawner")->AddComponent<CrateSpawner>();
  empty->minSpawnTime = empty->maxSpawnTime = 0.01f;
  // Ten frames are about 0.17 s, many times the 0.01 s interval, so the spawner comes due with
  // nothing to drop.
  Frames(10);
  EXPECT_TRUE(eng::FindObjectsOfType<Crate>().empty());
}

TEST_F(CrateTest, ALongFrameDropsOneCrateOverTheFightersAndKeepsTheSurplus) {
  auto* quick = Create("Spawner")->AddComponent<CrateSpawner>();
  quick->transform().SetPosition({0, 30, 0});
  quick->crates = {eng::LoadTemplate("crates/speed")};
  quick->ninjas = {&P1(), &P2()};
  // Equal limits take the chance out of the interval, so the timer can be checked exactly.
  quick->minSpawnTime = quick->maxSpawnTime = 0.01f;
  Frames(1);
  std::vector<Crate*> crates = eng::FindObjectsOfType<Crate>();
  ASSERT_EQ(crates.size(), 1u);
  const float middle = (P1().transform().Position().x + P2().transform().Position().x) / 2;
  EXPECT_NEAR(crates[0]->transform().Position().x, middle, 0.05f);
  EXPECT_NEAR(crates[0]->transform().Position().y, 30, 0.05f);
  // One frame lasts 1/60 s = 0.0167 s. After the 0.01 s interval, 0.0067 s must stay on the timer
  // instead of being reset to zero.
  EXPECT_NEAR(Field(quick->gameObject(), "CrateSpawner", "timer").get<float>(), 1.0f / 60 - 0.01f, 1e-4);
  EXPECT_EQ(Field(quick->gameObject(), "CrateSpawner", "crateSpawnIndex"), 1);
}

TEST_F(CrateTest, CratesNobodyTakesStopPilingUpAndTheOldestMakesWay) {
  auto* quick = Create("Spawner")->AddComponent<CrateSpawner>();
  quick->transform().SetPosition({0, 3, 0});
  quick->crates = {eng::LoadTemplate("crates/speed")};
  quick->ninjas = {&P1(), &P2()};
  quick->minSpawnTime = quick->maxSpawnTime = 0.1f;
  ASSERT_TRUE(RunUntil([] { return eng::FindObjectOfType<Crate>() != nullptr; }, 1));
  const eng::Ref<Crate> first = eng::FindObjectOfType<Crate>();
  std::size_t most = 0;
  // 180 frames are 3 s, time for about thirty drops at 0.1 s each, so the count runs into the cap.
  // It is taken after every frame, so even a brief excess would show.
  for (int frame = 0; frame < 180; ++frame) {
    Frames(1);
    most = std::max(most, eng::FindObjectsOfType<Crate>().size());
  }
  EXPECT_EQ(most, static_cast<std::size_t>(quick->maxCrates));
  EXPECT_FALSE(first) << "the first crate went to make room";
}

TEST_F(CrateTest, AFallingCrateIsFramedLowDownAndLetGoAfterItLands) {
  spawner->SetEnabled(true);
  ASSERT_TRUE(RunUntil([] { return eng::FindObjectOfType<Crate>() != nullptr; }, spawner->maxSpawnTime + 0.1f));
  // Switched off again after the first drop, so that the crate followed below is the only one.
  spawner->SetEnabled(false);
  eng::Ref<Crate> crate = eng::FindObjectOfType<Crate>();
  // Tests the reference before using it, so the lambda can still be called after the crate has
  // gone.
  auto framed = [&] {
    for (const auto& tracked : Match().cameraTracker->objectsToTrack)
      if (crate && tracked == &crate->gameObject()) return true;
    return false;
  };
  EXPECT_FALSE(framed()) << "dropped above the framing height";
  ASSERT_TRUE(RunUntil(framed, 10));
  EXPECT_LE(crate->transform().Position().y, crate->cameraFocusHeight);
  ASSERT_TRUE(RunUntil([&] { return !crate->parachute; }, 15)) << "folded away after landing";
  EXPECT_TRUE(framed());
  // The camera lets go some time after the parachute has folded, not at the landing itself.
  EXPECT_TRUE(RunUntil([&] { return !framed(); }, 2.6f));
  EXPECT_TRUE(crate) << "a crate that nobody takes stays";
}

TEST_F(CrateTest, AParachuteFoldsWidthFirstAndGoesAfterAboutEighteenHundredths) {
  eng::GameObject* canopy = Create("Parachute");
  auto* parachute = canopy->AddComponent<Parachute>();
  Frames(1);
  parachute->Fold();
  float narrowest = 1;
  int frames = 0;
  eng::Ref<eng::GameObject> alive = canopy;
  // The limit of 60 frames ends the loop even if the parachute never goes away.
  while (alive && frames < 60) {
    narrowest = std::min(narrowest, alive->transform().LocalScale().x);
    Frames(1);
    ++frames;
  }
  EXPECT_LT(narrowest, 0) << "the width passes through zero";
  // The tolerance of one and a half frames accepts 10 to 12 frames; 11 frames are 0.183 s.
  EXPECT_NEAR(frames / 60.0f, 0.18f, 1.5f / 60);
}

TEST_F(CrateTest, ALandedBombGoesOffTwoAndAHalfSecondsLaterWhateverTouchesItMeanwhile) {
  eng::Ref<eng::GameObject> bomb = Drop("bomb", {0, 1.2f, 0});
  auto* fuse = bomb->GetComponent<BombCrate>();
  ASSERT_TRUE(RunUntil([&] { return fuse->Lit(); }, 2));
  Seconds(1);
  // Lighting a burning fuse again must not restart it. The bomb is there at 1 + 1.4 = 2.4 s and
  // gone at 2.55 s; a restart would keep it until 3.5 s.
  fuse->LightFuse();
  Seconds(1.4f);
  EXPECT_TRUE(bomb) << "2.4 s after lighting";
  EXPECT_EQ(eng::Find("Explosion"), nullptr);
  Seconds(0.15f);
  EXPECT_FALSE(bomb);
  ASSERT_NE(eng::Find("Explosion"), nullptr);
  EXPECT_TRUE(RunUntil([] { return eng::Find("Explosion") == nullptr; }, 2)) << "the blast removes itself";
}

TEST_F(CrateTest, TheFlashSpeedsUpFromHalfASecondToAThirtiethAndOpensLit) {
  eng::Ref<eng::GameObject> bomb = Drop("bomb", {0, 10, 0});
  auto* fuse = bomb->GetComponent<BombCrate>();
  auto* look = bomb->GetComponent<eng::SpriteRenderer>();
  const std::string lit = fuse->flashOnTex.name;
  Frames(1);
  // Lit by hand while the bomb is still in the air, so that frame 1 of the loop is the first frame
  // of the burning fuse.
  fuse->LightFuse();
  std::vector<int> toggles;
  std::string shown = look->sprite.name;
  std::string first;
  for (int frame = 1; bomb && frame < 200; ++frame) {
    Frames(1);
    // The bomb can go off during the frame just run and takes its renderer with it, so it is
    // checked again before the sprite is read.
    if (bomb && look->sprite.name != shown) {
      shown = look->sprite.name;
      if (first.empty()) first = shown;
      toggles.push_back(frame);
    }
  }
  // An assertion that stops the test here, because the checks below index the first toggle and the
  // last two.
  ASSERT_GE(toggles.size(), 10u);
  EXPECT_EQ(first, lit);
  // The interval is 0.5 s at lighting and shrinks as the fuse burns: t = 0.5 - (0.5 - 1/30) t / 2.5
  // meets the timer at 0.42 s.
  EXPECT_NEAR(toggles[0], 0.4213f * 60, 1) << "the first toggle";
  // 1/30 s is two frames, and the third allows for rounding to whole frames.
  EXPECT_LE(toggles.back() - toggles[toggles.size() - 2], 3) << "about 1/30 s apart at the end";
}

TEST_F(CrateTest, TheBlastHurtsATouchedFighterButNotAnInvincibleOne) {
  // A light hit freezes player 2 and then leaves it invincible for a while. The test waits for the
  // freeze to end, so that the blast meets a fighter protected by invincibility alone.
  P2().TakeDamage(1);
  ASSERT_TRUE(RunUntil([&] { return !P2().Frozen(); }, 1));
  ASSERT_TRUE(P2().FrozenOrInvincible());
  const float p1 = P1().Health();
  const float p2 = P2().Health();
  eng::Instantiate(eng::LoadTemplate("effects/explosion"), P1().transform().Position());
  eng::Instantiate(eng::LoadTemplate("effects/explosion"), P2().transform().Position());
  Frames(2);
  EXPECT_NEAR(p1 - P1().Health(), 15, 1e-3);
  EXPECT_EQ(P2().Health(), p2) << "invincible";
}

TEST_F(CrateTest, BodyAndWeaponTouchingAnAttackCrateInOneStepGiveOneBuff) {
  eng::Ref<eng::GameObject> crate = Drop("attack", {0, 12, 0});
  Frames(1);
  auto* payload = crate->GetComponent<AddAttack>();
  eng::GameObject* blade = &Rig(P1()).weaponScripts.front()->gameObject();
  // No frame runs between the two touches, so the crate still exists at the second one and has to
  // remember that it is used up. Weapon and body must both lead to the same fighter.
  payload->OnCollisionEnter(Touch(*blade));
  payload->OnCollisionEnter(Touch(P1().gameObject()));
  Frames(1);
  EXPECT_EQ(BuffsOn(P1()), 1);
  EXPECT_FLOAT_EQ(Factor(P1(), AddAttack::MULTIPLIER_ID), 2);
  EXPECT_FALSE(crate) << "used up";
}

TEST_F(CrateTest, ASecondAttackCrateStaysAndOnlyChangesTheFactorNotTheEnd) {
  eng::GameObject* first = Drop("attack", {0, 12, 0});
  Frames(1);
  first->GetComponent<AddAttack>()->OnCollisionEnter(Touch(P1().gameObject()));
  Frames(1);  // the effect's first frame
  Seconds(3);
  eng::Ref<eng::GameObject> second = Drop("attack", {4, 12, 0});
  second->GetComponent<AddAttack>()->damageMultiplier = 3;
  Frames(1);
  second->GetComponent<AddAttack>()->OnCollisionEnter(Touch(P1().gameObject()));
  Frames(1);
  EXPECT_TRUE(second) << "the second crate stays in the arena";
  EXPECT_FLOAT_EQ(Factor(P1(), AddAttack::MULTIPLIER_ID), 3);
  EXPECT_EQ(BuffsOn(P1()), 1);
  // Counted from the effect's first frame, 3 s and two single frames have passed, so this wait
  // ends at 7.45 s and the next at 7.55 s, either side of the 7.5 s limit. Had the second crate
  // restarted the clock, the buff would last beyond 10 s.
  Seconds(4.5f - 2.0f / 60 - 0.05f);
  EXPECT_FLOAT_EQ(Factor(P1(), AddAttack::MULTIPLIER_ID), 3);
  Seconds(0.1f);
  EXPECT_EQ(Factor(P1(), AddAttack::MULTIPLIER_ID), 0) << "7.5 s after the first effect began";
}

TEST_F(CrateTest, AHealStopsAtTheStartingHealthAndIsUsedOnce) {
  P1().startingHealth = 100;
  P1().SetHealth(95);
  eng::GameObject* crate = Drop("health", {0, 12, 0});
  Frames(1);
  auto* heal = crate->GetComponent<AddHealth>();
  heal->OnCollisionEnter(Touch(P1().gameObject()));
  // Lowers the health so that a second heal would show, while the used crate is still there
  // because no frame has run.
  P1().SetHealth(50);
  heal->OnCollisionEnter(Touch(P1().gameObject()));
  EXPECT_EQ(P1().Health(), 50) << "a second touch before the crate is gone does nothing";
  P1().SetHealth(95);
  eng::GameObject* another = Drop("health", {0, 12, 0});
  Frames(1);
  another->GetComponent<AddHealth>()->OnCollisionEnter(Touch(P1().gameObject()));
  EXPECT_EQ(P1().Health(), 100);
}

TEST_F(CrateTest, TheEndOfTheFightClearsTheSpawnerAndEveryCrate) {
  Drop("speed", {0, 12, 0});
  Drop("bomb", {3, 12, 0});
  Frames(1);
  // Player 1 carries no switcher here, so its fall ends the fight, and the clean-up must be done
  // one frame later.
  P1().TakeDamage(P1().Health());
  Frames(1);
  EXPECT_TRUE(eng::FindObjectsOfType<Crate>().empty());
  EXPECT_EQ(eng::FindObjectOfType<CrateSpawner>(), nullptr);
}

}  // namespace
