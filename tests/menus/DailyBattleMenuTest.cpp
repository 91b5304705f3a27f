/*
 * Checks the daily battle menu and its badge with two clocks under the test's control: the time a
 * fake server answers and the device clock. OpenMenu sets both clocks, builds the rows, button and
 * menu, then runs frames until the menu knows the time. The tests therefore write the last win,
 * the streak and the network state before calling it. Afterwards they read the button label and
 * the highlighted row, or press the button and look at the fight record, the popup and the active
 * scene.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/DailyBattleElement.h"
#include "menus/DailyBattleMenu.h"
#include "menus/DailyBattleNotification.h"
#include "progression/FakeNtpServer.h"
#include "progression/LevelManager.h"
#include "progression/ProgressionFixture.h"
#include "progression/TimeServerSettings.h"

namespace test {
namespace {

using eng::NetworkReachability;
using eng::UtcClock;
using namespace std::chrono_literals;

constexpr std::int64_t HOUR = UtcClock::TICKS_PER_HOUR;
constexpr std::int64_t MINUTE = UtcClock::TICKS_PER_MINUTE;
// Tests give the current time as an offset from this win. The battle opens 18 hours after it: at
// 17 h 59 min the button still has one minute to count.
const std::int64_t LAST_WIN = UtcClock::FromCalendar({2026, 12, 1, 12, 0, 0, 0});

/// The daily battle menu with five reward rows, against a fake time server on the loopback address.
class DailyBattleMenuTest : public ProgressionFixture {
 protected:
  void SetUp() override {
    ProgressionFixture::SetUp();
    StartGame();
    auto* settings = &eng::Service<TimeServerSettings>::Get();
    settings->host = "127.0.0.1";
    settings->port = server.Port();
    eng::Reachability::SetOverride(NetworkReachability::reachableViaLocalAreaNetwork);
    Daily().p1NextWeapon = 2;
    Daily().p2NextWeapon = 1;
    Daily().p2NextSuit = 3;
  }

  DailyBattleSave& Daily() { return Save().dailyBattleSave; }

  /// Opens the menu at this network time (and the device clock, unless it is set apart).
  DailyBattleMenu* OpenMenu(std::int64_t now) {
    server.AnswerTicks(now);
    // With deviceAhead set, the test's own device time must survive, so both the flag and the
    // override have to be in place before this call.
    if (!deviceAhead) UtcClock::SetNowOverride(now);
    eng::GameObject* root = Create("Menu");
    for (int i = 0; i < 5; ++i) {
      eng::GameObject* row = Create("Row" + std::to_string(i), root);
      // Gold runs from 100 to 500 and silver from 1000 to 5000, so an amount identifies its row:
      // 400 gold can come from row 3 alone.
      rows[i] = AddConfigured<DailyBattleElement>(row, [&](DailyBattleElement& e) {
        e.goldReward = 100 * (i + 1);
        e.silverReward = 1000 * (i + 1);
        e.background = {row->AddComponent<eng::Image>()};
      });
    }
    goButton = Create("Go", root)->AddComponent<eng::Text>();
    auto* menu = AddConfigured<DailyBattleMenu>(root, [&](DailyBattleMenu& m) {
      for (auto* row : rows) m.elements.emplace_back(row);
      m.goButtonText = goButton;
      m.errorPopup = eng::LoadTemplate("economy/daily_battle_error");
      m.sceneNames = {"NoSuchArena", "Sandbox"};
    });
    // The answer arrives over a real socket in wall-clock time, which simulated frames do not
    // advance, hence the sleep. After 200 tries, about a second, the loop gives up without failing
    // and the test's own checks decide.
    for (int i = 0; i < 200 && !menu->TimeKnown(); ++i) {
      std::this_thread::sleep_for(5ms);
      Frames(1);
    }
    Frames(1);
    return menu;
  }

  bool Highlighted(int row) const {
    return rows[row]->GetComponent<eng::Image>()->color == rows[row]->backgroundColour;
  }

  FakeNtpServer server;
  bool deviceAhead = false;
  // Refilled by OpenMenu, so after a menu is destroyed these pointers must not be used until the
  // next one is opened.
  DailyBattleElement* rows[5]{};
  eng::Text* goButton = nullptr;
};

TEST_F(DailyBattleMenuTest, AFreshInstallIsOpenWithTheFirstReward) {
  DailyBattleMenu* menu = OpenMenu(LAST_WIN);
  EXPECT_EQ(goButton->text, "Go!");
  EXPECT_EQ(menu->Gold(), 100);
  EXPECT_EQ(menu->Silver(), 1000);
  EXPECT_TRUE(Highlighted(0));
  EXPECT_FALSE(Highlighted(1));
}

TEST_F(DailyBattleMenuTest, TheStreakPicksTheRowAndTheLastRowServesHigherStreaks) {
  // The streak is the row index, capped at the last row: 3 gives row 3 and 400 gold, 9 gives row 4
  // and 500 gold, and a lost streak gives row 0.
  const struct {
    const char* what;
    std::int64_t sinceWin;
    int streak;
    int row;
  } cases[] = {
      {"20 h: the streak carries over", 20 * HOUR, 3, 3},
      {"a streak of 9 with 5 rows", 20 * HOUR, 9, 4},
      {"40 h: the streak is lost", 40 * HOUR, 3, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Daily().lastTime = LAST_WIN;
    Daily().streak = c.streak;
    DailyBattleMenu* menu = OpenMenu(LAST_WIN + c.sinceWin);
    EXPECT_EQ(goButton->text, "Go!");
    EXPECT_TRUE(Highlighted(c.row));
    EXPECT_EQ(menu->Gold(), 100 * (c.row + 1));
    // The fixture is shared by all the cases, so the old menu has to be gone before the next one
    // is built.
    eng::Destroy(&menu->gameObject());
    Frames(1);
  }
}

TEST_F(DailyBattleMenuTest, AMinuteBeforeOpeningTheButtonCountsDownToGo) {
  Daily().lastTime = LAST_WIN;
  OpenMenu(LAST_WIN + 17 * HOUR + 59 * MINUTE);
  // OpenMenu has already run a few frames, so the first second may have begun to count.
  EXPECT_TRUE(goButton->text == "0:01:00" || goButton->text == "0:00:59") << goButton->text;
  // Half a second into each displayed second, so that no frame sits on a boundary.
  Frames(29 * 60 + 30);
  // 1770 frames are 29.5 seconds at 60 a second, which leaves about 30.5 and shows as 30. Another
  // 30 seconds leave half a second, shown as 0, and 31 more frames pass the opening time.
  EXPECT_EQ(goButton->text, "0:00:30");
  Frames(30 * 60);
  EXPECT_EQ(goButton->text, "0:00:00") << "whole seconds are cut, never rounded up";
  Frames(31);
  EXPECT_EQ(goButton->text, "Go!");
}

TEST_F(DailyBattleMenuTest, AStartFillsTheFightAgainstTheTacticalAI) {
  Funds().equippedSuitID = 3;  // the drawn enemy suit: the enemy must wear another
  // The enemy is expected to take over player 1's health, so a distinctive value is put on that
  // side first.
  NextFight().sides[0].health = 80;
  DailyBattleMenu* menu = OpenMenu(LAST_WIN);
  menu->ButtonPress();
  Frames(1);
  EXPECT_EQ(eng::ActiveSceneName(), "Sandbox") << "the only arena of the list that exists";
  EXPECT_EQ(NextFight().sides[0].weaponId, 2);
  EXPECT_EQ(NextFight().sides[1].weaponId, 1);
  EXPECT_EQ(NextFight().sides[0].suitId, 3);
  EXPECT_NE(NextFight().sides[1].suitId, 3);
  EXPECT_FLOAT_EQ(NextFight().sides[1].health, 80);
  EXPECT_EQ(NextFight().sides[1].controller, ControllerKind::advancedAIController);
  EXPECT_EQ(NextFight().sides[0].controller, ControllerKind::p1NinjaController);
  EXPECT_FLOAT_EQ(NextFight().sides[1].aiReactionTime, 0.2f);
  EXPECT_EQ(NextFight().activeLevel, 0);
  EXPECT_TRUE(Result().gameOverPackage.isDailyBattle);
  EXPECT_EQ(Result().gameOverPackage.gold, 100);
  EXPECT_EQ(Result().gameOverPackage.weapon, -1);
}

TEST_F(DailyBattleMenuTest, TheDeviceClockAheadShowsTheBadgeButTheMenuRefuses) {
  Daily().lastTime = LAST_WIN;
  deviceAhead = true;
  // By the device 30 hours have passed, so the badge stays. By the server it is 10, which leaves 8
  // hours, and a few frames later the label starts with 7.
  UtcClock::SetNowOverride(LAST_WIN + 30 * HOUR);
  Create("Badge")->AddComponent<DailyBattleNotification>();
  DailyBattleMenu* menu = OpenMenu(LAST_WIN + 10 * HOUR);
  EXPECT_NE(eng::Find("Badge"), nullptr);
  EXPECT_EQ(goButton->text.substr(0, 2), "7:") << goButton->text;
  menu->ButtonPress();
  Frames(1);
  EXPECT_NE(eng::Find("DailyBattleError"), nullptr);
  EXPECT_EQ(eng::ActiveSceneName(), "");
  EXPECT_EQ(goButton->text.substr(0, 2), "7:") << "back to the countdown";
}

TEST_F(DailyBattleMenuTest, WithoutANetworkTheBattleNeverStarts) {
  // Replaces the reachable network from SetUp, and must come before OpenMenu, which starts the
  // menu's search for the time.
  eng::Reachability::SetOverride(NetworkReachability::notReachable);
  DailyBattleMenu* menu = OpenMenu(LAST_WIN);
  EXPECT_EQ(goButton->text, "Go!") << "the device clock says it is open";
  menu->ButtonPress();
  Frames(1);
  EXPECT_NE(eng::Find("DailyBattleError"), nullptr);
  EXPECT_EQ(eng::ActiveSceneName(), "");
  EXPECT_EQ(goButton->text, "Go!");
}

TEST_F(DailyBattleMenuTest, TheBadgeGoesWhileTheBattleIsClosed) {
  Daily().lastTime = LAST_WIN;
  UtcClock::SetNowOverride(LAST_WIN + 17 * HOUR);
  Create("Badge")->AddComponent<DailyBattleNotification>();
  Frames(1);
  EXPECT_EQ(eng::Find("Badge"), nullptr);
}

}  // namespace
}  // namespace test
