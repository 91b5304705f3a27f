/*
 * Runs the shipped game to show that the weapons in its catalogue can be obtained, and that the
 * armory and the game-over screen say so correctly. The main test asks the unlock rules for a
 * weapon's source and then takes that route: a fresh save, a level briefing, a reward box or a
 * fight won at the edge of a goal. The save, the next fight's setup and the result package are
 * services that outlast a scene, so the helpers set them before a scene loads and clear what an
 * earlier fight left. The last test starts from stored values alone, to cover goals met before the
 * game was loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Services.h"
#include "engine/core/UtcClock.h"
#include "engine/net/Reachability.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "fighter/Ninja.h"
#include "match/DuelFixture.h"
#include "match/GameControl.h"
#include "menus/BoxOpener.h"
#include "menus/GameOverEarningsDisplay.h"
#include "menus/LevelMenu.h"
#include "menus/WeaponDisplay.h"
#include "progression/ProgressionFixture.h"
#include "progression/SaveGame.h"
#include "progression/WeaponManager.h"
#include "progression/WeaponUnlocks.h"

namespace test {
namespace {

using Source = WeaponUnlocks::Source;
using Goal = WeaponUnlocks::Goal;
using Rarity = WeaponManager::Rarity;
constexpr std::int64_t HOUR = eng::UtcClock::TICKS_PER_HOUR;

/// The shipped game and its catalogues: how each weapon reaches a player.
class WeaponUnlocksTest : public DuelFixture {
 protected:
  // The override is static and would carry over into later tests, so it is cleared whether or not
  // this test set it.
  void TearDown() override {
    eng::Reachability::SetOverride(std::nullopt);
    DuelFixture::TearDown();
  }
  SaveGame& Save() { return eng::Service<SaveGame>::Get(); }
  const WeaponUnlocks& Unlocks() { return eng::Service<WeaponUnlocks>::Get(); }
  const WeaponManager& Weapons() { return eng::Service<WeaponManager>::Get(); }

  /// The weapon the briefing of that level puts into the fight's rewards.
  int BriefedWeapon(int level) {
    // The level has to be chosen before the scene loads, because the briefing is built for it. On
    // return the fight scene of that level is running, which the boss test builds on.
    NextFight().activeLevel = level;
    engine->LoadSceneNow("LevelMenu");
    Frames(1);
    auto* briefing = eng::FindObjectOfType<LevelMenu>();
    // No weapon has the id -1, so a missing briefing fails the caller's comparison instead of
    // ending in a null access.
    if (briefing == nullptr) return -1;
    briefing->ButtonPress();  // shows every line
    briefing->ButtonPress();  // "Go!"
    // Read before the next frame replaces the briefing with the fight.
    const int weapon = Result().gameOverPackage.weapon;
    Frames(1);  // the fight scene loads
    return weapon;
  }
  /// A box kind that can draw weapons of this rarity.
  static bool ABoxDraws(Rarity rarity) {
    // The loop binds to a member of a temporary BoxOpener, which keeps the whole object alive
    // until the loop ends.
    for (const BoxOpener::Probability& row : BoxOpener().probabilities) {
      // The rarity's number is the index, so the columns must stand in the order of the enum. A
      // boss weapon has no column and must not be asked about.
      const float weights[] = {row.common, row.rare, row.epic, row.legendary};
      if (weights[static_cast<int>(rarity)] > 0) return true;
    }
    return false;
  }
  /// Plays a fight set up for the achievement's goal just short of it, and wins it.
  void WinTheFightThatReaches(const WeaponUnlocks::Achievement& goal) {
    // Goal weapons from the fight before would otherwise stay in the package and break the
    // caller's check for exactly one.
    Result().gameOverPackage = GameOverPackage{};
    NextFight().sides = {SideSetup{}, SideSetup{}};  // the briefings before set up their own enemies
    // A daily battle keeps this 0; the two level goals overwrite it below.
    NextFight().activeLevel = 0;
    switch (goal.goal) {
      case Goal::campaignLevel:
        // One level short of the goal: for a target of 50 the save stands at 49 and level 50 is
        // fought.
        Save().currentLevel = goal.target - 1;
        NextFight().activeLevel = goal.target;
        break;
      case Goal::hardcoreLevel:
        Save().currentLevel = SaveGame::HARDCORE_UNLOCK_LEVEL;
        // One above the target, where the campaign case starts one below: hardcore progress counts
        // downwards, so this too is a single win away. The line before opens hardcore mode.
        Save().currentHardcoreLevel = goal.target + 1;
        NextFight().activeLevel = goal.target;
        break;
      case Goal::dailyStreak:
        // The last daily battle was won yesterday: today's win carries the streak on.
        eng::Reachability::SetOverride(eng::NetworkReachability::notReachable);
        // A target of 3 starts from a streak of 2, and today's win makes it 3.
        Save().dailyBattleSave.streak = goal.target - 1;
        Save().dailyBattleSave.lastTime = eng::UtcClock::NowTicks() - 20 * HOUR;
        Result().gameOverPackage.isDailyBattle = true;
        break;
    }
    StartFight(ControllerKind::p1NinjaController, ControllerKind::basicAIController);
    SkipCountdown();
    // Ten times the remaining health, so that one blow is enough.
    P2().TakeDamage(P2().Health() * 10);
    // The outcome of the wait is not reported here; the caller finds out by checking that the
    // active scene is "GameOver".
    RunUntil([&] { return engine->ActiveSceneName() != "Hills"; }, 10);
  }
};

TEST_F(WeaponUnlocksTest, EveryWeaponHasAWayInThatAPlayerReaches) {
  // A copy, because the hidden weapons are appended to it and because the loop loads scenes and
  // plays fights while walking it.
  std::vector<WeaponManager::WeaponInfo> all = Weapons().allWeapons;
  all.insert(all.end(), Weapons().hiddenWeapons.begin(), Weapons().hiddenWeapons.end());
  for (const WeaponManager::WeaponInfo& weapon : all) {
    SCOPED_TRACE(weapon.name);
    const int id = weapon.identifier;
    switch (Unlocks().SourceOf(id)) {
      case Source::start: EXPECT_TRUE(Save().GetWeaponSave(id).Owned()) << "a fresh save owns it"; break;
      case Source::level: EXPECT_EQ(BriefedWeapon(WeaponUnlocks::RewardLevel(id)), id); break;
      case Source::box: {
        const std::vector<int> pools[] = {Weapons().CommonIDs(), Weapons().RareIDs(), Weapons().EpicIDs(),
                                          Weapons().LegendaryIDs()};
        const std::vector<int>& pool = pools[static_cast<int>(weapon.rarity)];
        // Both checks are needed: the weapon must be in the pool of its rarity, and some box must
        // have a chance above zero of drawing that rarity.
        EXPECT_NE(std::ranges::find(pool, id), pool.end());
        EXPECT_TRUE(ABoxDraws(weapon.rarity));
        break;
      }
      case Source::achievement: {
        const WeaponUnlocks::Achievement& goal = *Unlocks().AchievementFor(id);
        // The save is shared by all rounds of this loop, so this shows that no earlier fight gave
        // the weapon and that the win below is what does.
        EXPECT_FALSE(Save().GetWeaponSave(id).Owned());
        EXPECT_FALSE(Unlocks().HowToGet(id).empty());
        WinTheFightThatReaches(goal);
        EXPECT_EQ(engine->ActiveSceneName(), "GameOver");
        EXPECT_TRUE(Save().GetWeaponSave(id).Owned()) << goal.name;
        EXPECT_EQ(engine->prefs().GetInt("W" + std::to_string(id) + "L"), 1) << "saved with the fight's reward";
        EXPECT_EQ(Result().gameOverPackage.goalWeapons, std::vector<int>{id}) << "handed to the game-over screen";
        break;
      }
      // Records the failure without leaving the test, so the remaining weapons are still checked.
      case Source::none: ADD_FAILURE() << "nothing gives weapon " << id; break;
    }
  }
}

TEST_F(WeaponUnlocksTest, LockedCardsSayHowToGetTheirWeapon) {
  const struct {
    int weapon;
    const char* howToGet;
  } cases[] = {{0, ""},
               {1, "Win level 5"},
               {10, "Win level 50"},
               {15, "Reward boxes"},
               {21, "Beat the boss"},
               {22, "Beat the boss on hardcore"},
               {23, "Win 3 daily battles in a row"},
               {24, "Win 7 daily battles in a row"}};
  for (const auto& c : cases) EXPECT_EQ(Unlocks().HowToGet(c.weapon), c.howToGet) << c.weapon;

  engine->LoadSceneNow("Armory");
  Frames(2);
  // Searches the scene anew on each call and gives null when no card shows the weapon.
  const auto card = [](int weapon) -> const WeaponDisplay* {
    for (const WeaponDisplay* display : eng::FindObjectsOfType<WeaponDisplay>())
      if (display->info.identifier == weapon) return display;
    return nullptr;
  };
  for (int weapon : {21, 23, 24}) {
    SCOPED_TRACE(weapon);
    const WeaponDisplay* display = card(weapon);
    ASSERT_NE(display, nullptr) << "hidden weapons a goal gives are shown, locked";
    EXPECT_FALSE(display->Owned());
    EXPECT_EQ(display->howToGetTxt->text, Unlocks().HowToGet(weapon));
  }
  EXPECT_EQ(card(0)->howToGetTxt->text, "") << "an owned card says nothing";
}

TEST_F(WeaponUnlocksTest, ABossWinNamesTheLevelsWeaponAndTheBosssOnTheGameOverScreen) {
  // A win at level 50 pays twice: the level's own weapon, the Scythe, and weapon 21 for the goal,
  // which the earnings text joins with "&".
  Save().currentLevel = 49;
  BriefedWeapon(50);
  ASSERT_NE(eng::Service<GameControl>::Find(), nullptr) << "the fight began";
  SkipCountdown();
  // The Eclipse takes over from the fighter who falls first and has to fall himself.
  RunUntil(
      [&] {
        // The match and the fighter are looked up afresh on each pass, because the fighter may be
        // replaced during the fight and the match disappears with its scene. A missing match means
        // that the fight is over.
        GameControl* match = eng::Service<GameControl>::Find();
        if (match == nullptr) return true;
        if (Ninja* enemy = match->Fighter(1)) enemy->TakeDamage(enemy->Health() * 10);
        return false;
      },
      20);
  // Up to 90 seconds are allowed, since the story plays between the fight and the game-over
  // screen.
  ASSERT_TRUE(RunUntil([&] { return engine->ActiveSceneName() == "GameOver"; }, 90)) << "after the story";
  Frames(2);
  const auto* earnings = eng::FindObjectOfType<GameOverEarningsDisplay>();
  ASSERT_NE(earnings, nullptr);
  EXPECT_EQ(earnings->weapon->text, "Scythe & Eclipse Blade Unlocked!");
  EXPECT_TRUE(Save().GetWeaponSave(21).Owned());
}

/// A save from before the goals existed, on a store that outlives a restart.
class SavedGoalsTest : public ProgressionFixture {};

TEST_F(SavedGoalsTest, AGoalReachedBeforeItsWeaponWasOfferedPaysWhenTheSaveLoads) {
  // The values go into the store before the game starts, because the goals are settled while the
  // save loads. Level 50 pays weapon 21 and a streak of 3 pays 23; the hardcore goal and the
  // streak of 7 are still open.
  Store().SetInt(SaveGame::NORMAL_LEVEL_KEY, 50);
  Store().SetInt(DailyBattleSave::DAILY_BATTLE_STREAK_KEY, 3);
  StartShippedGame();
  const struct {
    int weapon;
    bool owned;
  } cases[] = {{21, true}, {22, false}, {23, true}, {24, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(Save().GetWeaponSave(c.weapon).Owned(), c.owned) << c.weapon;
    // The weapon is also written back to the store at load, so the payment does not depend on a
    // later save.
    EXPECT_EQ(Store().GetInt("W" + std::to_string(c.weapon) + "L"), c.owned ? 1 : 0) << c.weapon;
  }
}

}  // namespace
}  // namespace test
