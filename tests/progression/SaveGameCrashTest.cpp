#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <thread>

#include "ProgressionFixture.h"

namespace test {
namespace {

/// 200 kills, or as many as TILTBLADE_KILLS asks (scripts/kill-test.sh runs a long series).
int Kills() {
  const char* asked = std::getenv("TILTBLADE_KILLS");
  return asked != nullptr && std::atoi(asked) > 0 ? std::atoi(asked) : 200;
}
constexpr int SAVES_BEFORE_GIVING_UP = 100000;

/// Every value the save writes from one generation number; a whole save holds one number.
const char* const GENERATION_KEYS[] = {"g", "s", "nL", "W0L", "W7L", "Dbs", "Dnbwp1"};

class SaveGameCrashTest : public ProgressionFixture {
 protected:
  /// The child: starts the game on the shared store and saves new generations until killed.
  /// It says "ready" through the pipe after its first save, so kills land among the saves.
  [[noreturn]] void SaveForever(int readyPipe) {
    StartPersistentEngine();
    StartGame();
    for (int generation = Funds().gold + 1, saved = 0; saved < SAVES_BEFORE_GIVING_UP; ++generation, ++saved) {
      Funds().gold = generation;
      Funds().silver = generation;
      Save().currentLevel = generation;
      Save().currentHardcoreLevel = -generation;
      Save().GetWeaponSave(0).level = generation;
      Save().GetWeaponSave(7).level = generation;
      Save().lastRewardTime = generation;
      Save().dailyBattleSave.lastTime = generation;
      Save().dailyBattleSave.streak = generation;
      Save().dailyBattleSave.p1NextWeapon = generation;
      Save().Save();
      Store().WaitUntilWritten();  // kills then land in the worker thread's writes
      if (saved == 0) (void)!write(readyPipe, "r", 1);
    }
    _exit(0);
  }

  /// Waits up to ten seconds for the child's first save.
  static bool WaitUntilReady(int readyPipe) {
    pollfd ready{readyPipe, POLLIN, 0};
    char byte = 0;
    return poll(&ready, 1, 10000) == 1 && read(readyPipe, &byte, 1) == 1;
  }

  /// Opens the store as the game would and checks it holds one whole save.
  void ExpectOneWholeSave(int round) {
    eng::Prefs store;
    const eng::PrefsStatus opened = store.Open(dataDir);
    ASSERT_TRUE(opened.ok && opened.message.empty()) << "kill " << round << ": " << opened.message;
    const int generation = store.GetInt("g", -1);
    ASSERT_GT(generation, lastGeneration) << "kill " << round << ": progress only grows";
    for (const char* key : GENERATION_KEYS) ASSERT_EQ(store.GetInt(key, -1), generation) << key << ", kill " << round;
    ASSERT_EQ(store.GetInt("hL"), -generation) << "kill " << round;
    ASSERT_EQ(store.GetString("Rt"), std::to_string(generation)) << "kill " << round;
    ASSERT_EQ(store.GetString("Dblt"), std::to_string(generation)) << "kill " << round;
    lastGeneration = generation;
  }

  int lastGeneration = 0;
};

TEST_F(SaveGameCrashTest, KilledAtAnyMomentTheStoreOpensWithOneWholeSave) {
  engine.reset();  // the children build their own
  std::mt19937 random(20240301);
  std::uniform_int_distribution<int> killDelayMicroseconds(0, 6000);
  const int kills = Kills();
  for (int round = 0; round < kills; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      SaveForever(ready[1]);
    }
    close(ready[1]);
    const bool childSaved = WaitUntilReady(ready[0]);
    close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(killDelayMicroseconds(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(childSaved) << "kill " << round << ": the child never saved";
    ASSERT_TRUE(WIFSIGNALED(status)) << "kill " << round << ": the child ended before the kill";
    ExpectOneWholeSave(round);
    if (HasFatalFailure()) return;
  }
  RecordProperty("kills", kills);
  RecordProperty("saves", lastGeneration);
  for (const auto& entry : std::filesystem::directory_iterator(dataDir))
    EXPECT_FALSE(entry.path().filename().string().starts_with("prefs.sqlite3.damaged-")) << entry.path();
}

}  // namespace
}  // namespace test
