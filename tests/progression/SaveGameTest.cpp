/*
 * Checks what the saved game keeps from one run to the next: its starting values, the keys it
 * writes, how stored values are read back, and what happens with a damaged store or a second
 * SaveGame. StartGame() runs the first frame, in which the save loads. Tests that plant stored
 * values therefore write them to Store() before StartGame(), while tests of persistence change the
 * live objects, save, and call Restart() to read everything back from the file.
 */
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ProgressionFixture.h"
#include "engine/audio/Audio.h"
#include "progression/FightReward.h"
#include "progression/RewardManager.h"

namespace test {
namespace {

// Kept in byte order, capitals before small letters, because the tests compare it element by
// element with Keys(). Only records that were looked up are written, so W0L, S0O and S1O are there
// because start-up asks for weapon 0 and suits 0 and 1.
const std::vector<std::string> SAVE_KEYS{"Aa",  "Dblt", "Dbs", "Dnbs", "Dnbwp1", "Dnbwp2", "Rt",
                                         "S0O", "S1O",  "W0L", "g",    "hL",     "nL",     "s"};

class SaveGameTest : public ProgressionFixture {};

TEST_F(SaveGameTest, AFreshInstallReadsTheStartingValues) {
  StartGame();
  // Each value is read through a function returning double, so that ints, flags and 64-bit times
  // fit in one table. Double is exact for the small numbers expected here, but would not be for a
  // real tick count.
  struct Case {
    const char* what;
    std::function<double()> actual;
    double expected;
  };
  const Case cases[] = {
      {"gold", [&] { return Funds().gold; }, 0},
      {"silver", [&] { return Funds().silver; }, 0},
      {"currentLevel", [&] { return Save().currentLevel; }, 0},
      {"currentHardcoreLevel", [&] { return Save().currentHardcoreLevel; }, 0},
      {"adsOn", [&] { return Save().adsOn; }, 1},
      {"music", [&] { return Save().music; }, 1},
      {"hardcore", [&] { return Save().hardcore; }, 0},
      {"tutorial", [&] { return Save().tutorial; }, 1},
      {"volume", [&] { return eng::Audio::MasterVolume(); }, 1},
      {"equippedSuitID", [&] { return Funds().equippedSuitID; }, 0},
      {"equippedWeaponID", [&] { return Funds().equippedWeaponID; }, 0},
      {"weapon 0 level", [&] { return Save().GetWeaponSave(0).level; }, 1},
      {"suit 0 owned", [&] { return Save().GetSuitSave(0).owned; }, 1},
      {"suit 1 owned", [&] { return Save().GetSuitSave(1).owned; }, 1},
      {"suit 2 owned", [&] { return Save().GetSuitSave(2).owned; }, 0},
      {"lastRewardTime", [&] { return static_cast<double>(Save().lastRewardTime); }, 0},
      {"daily lastTime", [&] { return static_cast<double>(Save().dailyBattleSave.lastTime); }, 0},
      {"daily streak", [&] { return Save().dailyBattleSave.streak; }, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual(), c.expected) << c.what;
}

TEST_F(SaveGameTest, StartUpWritesTheSaveKeysAndSettingsWaitForTheirFirstChange) {
  StartGame();
  EXPECT_EQ(Store().Keys(), SAVE_KEYS);
  Restart();
  EXPECT_EQ(Store().Keys(), SAVE_KEYS) << "the keys reached the file";

  // One changed setting is enough: SaveExt() writes all six settings keys, not just the one that
  // differs.
  Save().music = false;
  Save().SaveExt();
  std::vector<std::string> expected = SAVE_KEYS;
  expected.insert(expected.end(), {"Seq", "Weq", "h", "m", "tu", "v"});
  // The new keys were appended at the end, and the comparison with Keys() depends on order.
  std::ranges::sort(expected);
  EXPECT_EQ(Store().Keys(), expected);
}

TEST_F(SaveGameTest, ValuesSurviveARestart) {
  StartGame();
  Funds().gold = 1250;
  Funds().silver = 40;
  Funds().equippedWeaponID = 2;
  Save().currentLevel = 12;
  Save().currentHardcoreLevel = -3;
  // Too large for a 32-bit int and not a multiple of 128, the spacing of doubles at this size, so
  // a detour through either type would change it and fail the test.
  Save().lastRewardTime = 638448068967890000;
  Save().adsOn = false;
  Save().tutorial = false;
  Save().GetWeaponSave(2).level = 7;
  Save().GetSuitSave(4).owned = true;
  eng::Audio::SetMasterVolume(0.25f);
  // Both calls are needed: the settings keys are not among those written at start-up, and
  // SaveExt() is what adds them.
  Save().Save();
  Save().SaveExt();

  Restart();
  EXPECT_EQ(Funds().gold, 1250);
  EXPECT_EQ(Funds().silver, 40);
  EXPECT_EQ(Funds().equippedWeaponID, 2);
  EXPECT_EQ(Save().currentLevel, 12);
  EXPECT_EQ(Save().currentHardcoreLevel, -3);
  EXPECT_EQ(Save().lastRewardTime, 638448068967890000);
  EXPECT_FALSE(Save().adsOn);
  EXPECT_FALSE(Save().tutorial);
  EXPECT_EQ(Save().GetWeaponSave(2).level, 7);
  EXPECT_TRUE(Save().GetSuitSave(4).owned);
  EXPECT_FLOAT_EQ(eng::Audio::MasterVolume(), 0.25f);
}

TEST_F(SaveGameTest, GrantsNearTheLargestIntStopThere) {
  StartGame();
  // Pins the network state so that the result does not depend on the machine running the test; the
  // fixture's TearDown clears it.
  eng::Reachability::SetOverride(eng::NetworkReachability::notReachable);
  // The last daily battle is put 20 hours back. The daily grant below must then leave a full
  // streak at INT_MAX, neither wrapping it nor starting it again.
  Save().dailyBattleSave.lastTime = eng::UtcClock::NowTicks() - 20 * eng::UtcClock::TICKS_PER_HOUR;
  auto* rewards = AddConfigured<RewardManager>(
      Create("Rewards"), [](RewardManager& m) { m.success = eng::LoadTemplate("economy/success_dialogue"); });
  const struct {
    const char* what;
    std::function<void()> grant;
  } cases[] = {
      {"free gift", [&] { rewards->AddMoney(50, 50, true); }},
      {"won fight",
       [] {
         FightReward{100, 100, -1, 0, false}.Grant();
       }},
      {"won daily battle",
       [] {
         FightReward{100, 100, -1, 0, true}.Grant();
       }},
  };
  for (const auto& c : cases) {
    // One below the limit, so a plain addition of 50 or 100 would overflow, which is undefined for
    // a signed int. The values are set again for each case because the grant before has already
    // filled them.
    Funds().gold = Funds().silver = INT_MAX - 1;
    Save().dailyBattleSave.streak = INT_MAX;
    c.grant();
    // The test never calls Save() itself: the grant has to save for the store to show the new
    // totals.
    ASSERT_TRUE(Store().WaitUntilWritten());
    EXPECT_EQ(Store().GetInt("g"), INT_MAX) << c.what;
    EXPECT_EQ(Store().GetInt("s"), INT_MAX) << c.what;
    EXPECT_EQ(Store().GetInt("Dbs"), INT_MAX) << c.what;
  }
}

TEST_F(SaveGameTest, AnyFlagIntButZeroReadsTrue) {
  const struct {
    int stored;
    bool expected;
  } cases[] = {{5, true}, {1, true}, {-1, true}, {0, false}};
  for (const auto& c : cases) {
    StartPersistentEngine();
    // Written between starting the engine and starting the game, because the flags are read in the
    // game's first frame. A later write would not reach the loaded values.
    for (const char* key : {"m", "h", "tu", "Aa", "S3O"}) Store().SetInt(key, c.stored);
    StartGame();
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(Save().music, c.expected);
    EXPECT_EQ(Save().hardcore, c.expected);
    EXPECT_EQ(Save().tutorial, c.expected);
    EXPECT_EQ(Save().adsOn, c.expected);
    EXPECT_EQ(Save().GetSuitSave(3).owned, c.expected);
  }
}

TEST_F(SaveGameTest, RecordsAreCachedAndOnlyLookedUpOnesAreWritten) {
  // Planted for records that this test never looks up, to show that a save neither changes nor
  // removes them.
  Store().SetInt("W5L", 3);
  Store().SetInt("S9O", 0);
  StartGame();
  // A reference is held on purpose: callers may keep one while other records are looked up, so the
  // cache must not move its elements as it grows.
  WeaponSave& first = Save().GetWeaponSave(7);
  first.level = 4;
  EXPECT_EQ(&Save().GetWeaponSave(7), &first);
  Save().GetWeaponSave(8);  // grows the cache: the first record must stay where it is
  EXPECT_EQ(&Save().GetWeaponSave(7), &first);
  EXPECT_EQ(Save().GetWeaponSave(7).level, 4);

  Restart();
  EXPECT_EQ(Save().GetWeaponSave(7).level, 0) << "a level set without a save is lost";
  Save().GetWeaponSave(7).level = 4;
  Save().Save();
  EXPECT_EQ(Store().GetInt("W7L"), 4);
  EXPECT_EQ(Store().GetInt("W5L"), 3) << "a record never looked up is left as it is";
  // The fallback of 7 tells a stored 0 from a missing key, which would also read as 0 with a
  // fallback of 0.
  EXPECT_EQ(Store().GetInt("S9O", 7), 0);
  EXPECT_FALSE(Store().HasKey("W6L"));
}

TEST_F(SaveGameTest, HardcoreOpensAtLevelFifty) {
  StartGame();
  const struct {
    int level;
    bool unlocked;
  } cases[] = {{0, false}, {49, false}, {50, true}, {51, true}};
  for (const auto& c : cases) {
    Save().currentLevel = c.level;
    EXPECT_EQ(Save().HardcoreUnlocked(), c.unlocked) << c.level;
  }
}

TEST_F(SaveGameTest, ATimeKeyThatIsNotATickCountReadsAsZero) {
  // The whole text must be a plain decimal number that fits in 64 bits. "12abc" is not cut down to
  // 12, " 42" is not trimmed, and twenty nines are not clamped to the largest value; each of them
  // reads as 0.
  const struct {
    const char* text;
    std::int64_t expected;
  } cases[] = {{"638448068967890000", 638448068967890000},
               {"0", 0},
               {"12abc", 0},
               {"", 0},
               {"-5", 0},
               {"99999999999999999999", 0},
               {" 42", 0}};
  for (const auto& c : cases) {
    StartPersistentEngine();
    Store().SetString("Rt", c.text);
    Store().SetString("Dblt", c.text);
    testing::internal::CaptureStderr();
    StartGame();
    const std::string log = testing::internal::GetCapturedStderr();
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Save().lastRewardTime, c.expected);
    EXPECT_EQ(Save().dailyBattleSave.lastTime, c.expected);
    // A zero result is ambiguous, so the log must tell the cases apart: "-5" reads as 0 with a
    // complaint, while a stored "0" is valid and stays quiet.
    const bool shouldComplain = c.expected == 0 && std::string(c.text) != "0";
    EXPECT_EQ(log.find("\"Rt\" holds") != std::string::npos, shouldComplain) << log;
  }
}

TEST_F(SaveGameTest, ADamagedStoreIsMovedAsideAndTheGameStartsFresh) {
  // The engine from SetUp has the store in use, so it is shut down before the file is overwritten.
  engine.reset();
  std::ofstream(dataDir / eng::Prefs::FILE_NAME, std::ios::binary) << "this is not a database, just some bytes";
  testing::internal::CaptureStderr();
  StartPersistentEngine();
  StartGame();
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("was damaged"), std::string::npos) << log;
  EXPECT_EQ(Funds().gold, 0);
  EXPECT_EQ(Store().Keys(), SAVE_KEYS);
  int damagedCopies = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dataDir))
    damagedCopies += entry.path().filename().string().starts_with("prefs.sqlite3.damaged-");
  EXPECT_EQ(damagedCopies, 1);
  Restart();
  EXPECT_EQ(Store().Keys(), SAVE_KEYS) << "the fresh store works";
}

TEST_F(SaveGameTest, ASecondSaveGameRemovesItselfAndTheFirstKeepsItsValues) {
  StartGame();
  // Left unsaved on purpose: the store still holds 0, so a load by the second SaveGame would show
  // as a lost 9.
  Save().currentLevel = 9;
  SaveGame* first = &eng::Service<SaveGame>::Get();
  Create("Duplicate")->AddComponent<SaveGame>();
  // Gives the newcomer frames in which to wake and remove itself before the objects are counted.
  Frames(2);
  EXPECT_EQ(&eng::Service<SaveGame>::Get(), first);
  EXPECT_EQ(scene().FindObjectsOfType<SaveGame>().size(), 1u);
  EXPECT_EQ(Save().currentLevel, 9) << "the newcomer did not load over the instance";
}

}  // namespace
}  // namespace test
