/*
 * Tests what DailyBattleSave::Set() does after a won daily battle: it reads the time, continues or
 * restarts the streak, moves lastTime on and draws the next weapons and suit. The time comes from
 * a fake NTP server on the loopback address or from an overridden device clock, depending on the
 * reachability override and on whether the exchange succeeds. The last test also saves and
 * restarts to see that the results persist.
 */
#include <gtest/gtest.h>

#include <optional>

#include "FakeNtpServer.h"
#include "ProgressionFixture.h"
#include "engine/core/Services.h"
#include "progression/TimeServerSettings.h"

namespace test {
namespace {

using eng::NetworkReachability;
using eng::UtcClock;

constexpr std::int64_t HOUR = UtcClock::TICKS_PER_HOUR;
constexpr std::int64_t MILLISECOND = UtcClock::TICKS_PER_MILLISECOND;
const std::int64_t LAST_WIN = UtcClock::FromCalendar({2024, 3, 1, 12, 0, 0, 0});

class DailyBattleSaveTest : public ProgressionFixture {
 protected:
  void SetUp() override {
    ProgressionFixture::SetUp();
    // The settings service is looked up only after the game has started; its host and port then
    // send the time requests to the fake server.
    StartGame();
    settings = &eng::Service<TimeServerSettings>::Get();
    settings->host = "127.0.0.1";
    settings->port = server.Port();
  }

  // Asks Save() anew on each call, so it can be used again after Restart().
  DailyBattleSave& Daily() { return Save().dailyBattleSave; }

  FakeNtpServer server;
  TimeServerSettings* settings = nullptr;
};

TEST_F(DailyBattleSaveTest, AWinContinuesTheStreakUpTo36HoursAndMovesTheClockOnByAtLeast18) {
  // Each case starts from a streak of 4, so 5 means continued and 1 means started again. The
  // smallest step past 36 h is a millisecond for the network cases, because AnswerTicks() works in
  // whole milliseconds, but a single tick for the device clock.
  const struct {
    const char* what;
    bool network;
    std::optional<std::int64_t> networkTime;  // none: the exchange fails
    std::int64_t deviceTime;
    int streak;
    std::int64_t lastTime;
  } cases[] = {
      {"network: exactly 36 h", true, LAST_WIN + 36 * HOUR, LAST_WIN, 5, LAST_WIN + 36 * HOUR},
      {"network: 36 h and 1 ms", true, LAST_WIN + 36 * HOUR + MILLISECOND, LAST_WIN, 1,
       LAST_WIN + 36 * HOUR + MILLISECOND},
      {"network wins over the device clock", true, LAST_WIN + 40 * HOUR, LAST_WIN + 20 * HOUR, 1, LAST_WIN + 40 * HOUR},
      {"device: exactly 36 h", false, std::nullopt, LAST_WIN + 36 * HOUR, 5, LAST_WIN + 36 * HOUR},
      {"device: 36 h and one tick", false, std::nullopt, LAST_WIN + 36 * HOUR + 1, 1, LAST_WIN + 36 * HOUR + 1},
      {"device: 17 h is moved on to 18 h", false, std::nullopt, LAST_WIN + 17 * HOUR, 5, LAST_WIN + 18 * HOUR},
      {"device set back before the last win", false, std::nullopt, LAST_WIN - 5 * HOUR, 5, LAST_WIN + 18 * HOUR},
      {"network fails: device clock at 20 h", true, std::nullopt, LAST_WIN + 20 * HOUR, 5, LAST_WIN + 20 * HOUR},
      {"network fails: device clock at 1 h", true, std::nullopt, LAST_WIN + 1 * HOUR, 5, LAST_WIN + 18 * HOUR},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Set() changes both values, so they are put back before each case.
    Daily().lastTime = LAST_WIN;
    Daily().streak = 4;
    eng::Reachability::SetOverride(c.network ? NetworkReachability::reachableViaLocalAreaNetwork
                                             : NetworkReachability::notReachable);
    UtcClock::SetNowOverride(c.deviceTime);
    // A failing exchange: the name does not resolve (fast, unlike a silent server).
    settings->host = c.networkTime ? "127.0.0.1" : "no-such-time-server.invalid";
    // Without a network time the server keeps its earlier answer, but no request reaches it: the
    // host does not resolve or the network is reported as not reachable.
    if (c.networkTime) server.AnswerTicks(*c.networkTime);
    Daily().Set();
    EXPECT_EQ(Daily().streak, c.streak);
    EXPECT_EQ(Daily().lastTime, c.lastTime);
  }
}

TEST_F(DailyBattleSaveTest, AWinDrawsTheNextBattleFromTheCatalogues) {
  eng::Reachability::SetOverride(NetworkReachability::notReachable);
  // A single draw would say little about the range, so it is repeated.
  for (int win = 0; win < 40; ++win) {
    Daily().Set();
    for (int weapon : {Daily().p1NextWeapon, Daily().p2NextWeapon}) {
      EXPECT_GE(weapon, 0);
      EXPECT_LE(weapon, 2) << "the boss weapon 3 is never drawn";
    }
    EXPECT_GE(Daily().p2NextSuit, 0);
    EXPECT_LE(Daily().p2NextSuit, 4);
  }
  // A step of 18 h stays inside the 36 h limit, so no win restarts the streak.
  EXPECT_EQ(Daily().streak, 40) << "each win by the device rule comes exactly 18 h after the one before";
  // A copy, not a reference, so that it keeps the values from before the restart.
  const DailyBattleSave saved = Daily();
  // Writes the state out first; Restart() has to read it back.
  Save().Save();
  Restart();
  EXPECT_EQ(Daily().lastTime, saved.lastTime);
  EXPECT_EQ(Daily().streak, saved.streak);
  EXPECT_EQ(Daily().p1NextWeapon, saved.p1NextWeapon);
  EXPECT_EQ(Daily().p2NextWeapon, saved.p2NextWeapon);
  EXPECT_EQ(Daily().p2NextSuit, saved.p2NextSuit);
}

}  // namespace
}  // namespace test
