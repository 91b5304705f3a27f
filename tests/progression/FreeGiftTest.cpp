/*
 * Runs the free gift from button to payout: TimedReward asks a time server for the time, shows a
 * countdown on its label, and on Open() asks again before RewardManager pays out and a popup
 * reports the result. The answer arrives while frames run, so the tests step frames until a label
 * or popup appears instead of checking at once. The network time decides about the gift, while the
 * badge follows the device clock, and several tests set the two apart. Slow, failing and abandoned
 * checks must leave the save and the funds as they were.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "FakeNtpServer.h"
#include "ProgressionFixture.h"
#include "engine/core/Services.h"
#include "engine/ui/Text.h"
#include "progression/FreeGiftNotification.h"
#include "progression/RewardManager.h"
#include "progression/SuccessDialogueBox.h"
#include "progression/TimeServerSettings.h"
#include "progression/TimedReward.h"

namespace test {
namespace {

using eng::UtcClock;
using namespace std::chrono_literals;

constexpr std::int64_t HOUR = UtcClock::TICKS_PER_HOUR;
constexpr std::int64_t SECOND = UtcClock::TICKS_PER_SECOND;
const std::int64_t NETWORK_NOW = UtcClock::FromCalendar({2026, 12, 23, 12, 0, 0, 0});

/// The gift button of a menu scene, its granting component and the popups it clones, against a
/// fake time server on the loopback address.
class FreeGiftTest : public ProgressionFixture {
 protected:
  void SetUp() override {
    ProgressionFixture::SetUp();
    StartGame();
    auto* settings = &eng::Service<TimeServerSettings>::Get();
    settings->host = "127.0.0.1";
    settings->port = server.Port();
    // Set before any gift is added, since a gift asks for the time in its first frame.
    server.AnswerTicks(NETWORK_NOW);
    // Unequal starting balances, so that swapped gold and silver would show up: a gift of 50 each
    // must give 60 and 70.
    Funds().gold = 10;
    Funds().silver = 20;
    eng::GameObject* canvas = Create("Canvas");
    manager = AddConfigured<RewardManager>(Create("Rewards", canvas), [canvas](RewardManager& m) {
      m.parentTransform = canvas;
      m.success = eng::LoadTemplate("economy/success_dialogue");
      m.failure = eng::LoadTemplate("economy/failure_popup");
    });
    // Records the balances that the signal passes on; grantedFrom stays empty as long as nothing
    // is granted, which the refusal test relies on.
    manager->granted.Connect(*manager, [this](int gold, int silver) { grantedFrom = {gold, silver}; });
    label = Create("Label", canvas)->AddComponent<eng::Text>();
  }

  /// The gift button; its first frame asks for the start time.
  TimedReward* AddGift() {
    return AddConfigured<TimedReward>(Create("Gift"), [this](TimedReward& g) {
      g.manager = manager;
      g.text = label;
    });
  }

  /// Frames paced like a real run (about 60 a second, or as fast as they go) until the condition holds.
  bool FramesUntil(const std::function<bool()>& condition, int limit = 400, std::chrono::milliseconds pace = 16ms) {
    // The condition is tested before each frame and once more after the last. With the defaults
    // the sleeps alone add up to 400 times 16 ms, or 6.4 s, before it gives up; a condition that
    // already holds costs no frame.
    for (int i = 0; i < limit; ++i) {
      if (condition()) return true;
      std::this_thread::sleep_for(pace);
      Frames(1);
    }
    return condition();
  }
  bool LabelReads(const std::string& text) {
    return FramesUntil([&] { return label->text == text; });
  }

  SuccessDialogueBox* Dialogue() { return eng::FindObjectOfType<SuccessDialogueBox>(); }
  /// The message of the failure popup, or nothing while none shows.
  std::optional<std::string> FailureMessage() {
    eng::GameObject* popup = eng::Find("FailurePopup");
    // An empty optional means no popup, which is different from a popup with an empty message.
    if (popup == nullptr) return std::nullopt;
    return popup->FindChild("Panel/Message")->GetComponent<eng::Text>()->text;
  }

  FakeNtpServer server;
  RewardManager* manager = nullptr;
  eng::Text* label = nullptr;
  std::optional<std::pair<int, int>> grantedFrom;
};

TEST_F(FreeGiftTest, TheLabelCountsDownToOpen) {
  auto* gift = AddGift();
  // Part seconds are cut off, so 59.5 s reads as 59. Exactly zero still counts as waiting and only
  // a negative rest reads "Open". From six hours up no sensible countdown exists and the label
  // shows a dash.
  const struct {
    std::int64_t remaining;
    const char* label;
  } cases[] = {
      {5 * HOUR + 59 * UtcClock::TICKS_PER_MINUTE + 59 * SECOND + SECOND / 2, "5:59:59"},
      {5 * HOUR + 3 * UtcClock::TICKS_PER_MINUTE + 9 * SECOND, "5:03:09"},
      {0, "0:00:00"},
      {-SECOND, "Open"},
      {6 * HOUR, "-"},
      {NETWORK_NOW, "-"},
  };
  for (const auto& c : cases) EXPECT_EQ(gift->DisplayText(c.remaining), c.label) << c.remaining;
}

TEST_F(FreeGiftTest, AFreshInstallOpensAGiftOf50GoldAnd50Silver) {
  eng::GameObject* badge = Create("Badge");
  badge->AddComponent<FreeGiftNotification>();
  AddGift()->badge = badge;
  // The label opens only after the server's first answer, so this also waits for the start time.
  ASSERT_TRUE(LabelReads("Open")) << label->text;
  EXPECT_NE(eng::Find("Badge"), nullptr) << "the gift is ready";
  eng::FindObjectOfType<TimedReward>()->Open();
  // Read before any further frame runs, while the second request is still under way.
  EXPECT_EQ(label->text, "...");
  ASSERT_TRUE(FramesUntil([&] { return Dialogue() != nullptr; }));
  EXPECT_EQ(Funds().gold, 60);
  EXPECT_EQ(Funds().silver, 70);
  EXPECT_EQ(Dialogue()->goldText->text, "50");
  EXPECT_EQ(Dialogue()->silverText->text, "50");
  EXPECT_EQ(grantedFrom, std::make_pair(10, 20)) << "the top bar counts up from the old balances";
  // The saved time is the one the server gave, not the device's.
  EXPECT_EQ(Save().lastRewardTime, NETWORK_NOW);
  // Reads the stored keys directly, so a grant held only in memory would fail.
  EXPECT_EQ(Store().GetInt(SaveGame::GOLD_KEY, 0), 60) << "the grant is saved";
  EXPECT_EQ(SaveGame::ReadTicks(SaveGame::REWARD_TIME_KEY), NETWORK_NOW);
  Frames(1);
  // Only the first five characters are compared, because the seconds keep running.
  EXPECT_EQ(label->text.substr(0, 5), "5:59:") << "the next gift counts down from this one";
  EXPECT_EQ(eng::Find("Badge"), nullptr) << "the badge goes with the opened gift";
}

TEST_F(FreeGiftTest, TheDeviceClockAheadShowsTheBadgeButTheNetworkTimeRefusesTheGift) {
  // By the network one hour has passed, which leaves five to wait. The device clock runs seven
  // hours ahead, so by its count eight hours have passed and the gift looks ready.
  Save().lastRewardTime = NETWORK_NOW - HOUR;
  UtcClock::SetNowOverride(NETWORK_NOW + 7 * HOUR);
  eng::GameObject* badge = Create("Badge");
  badge->AddComponent<FreeGiftNotification>();
  auto* gift = AddGift();
  // The countdown may already have ticked on from 5:00:00 when the label is read, so both readings
  // are accepted.
  ASSERT_TRUE(FramesUntil([&] { return label->text == "5:00:00" || label->text.starts_with("4:59:"); })) << label->text;
  EXPECT_NE(eng::Find("Badge"), nullptr) << "the badge trusts the device clock";
  gift->Open();
  ASSERT_TRUE(FramesUntil([&] { return FailureMessage().has_value(); }));
  EXPECT_EQ(*FailureMessage(), gift->notReadyStr);
  EXPECT_EQ(Funds().gold, 10);
  EXPECT_EQ(Save().lastRewardTime, NETWORK_NOW - HOUR);
  EXPECT_EQ(Dialogue(), nullptr);
}

TEST_F(FreeGiftTest, AGiftOpensSixHoursLaterAcrossTheNetworkTimeRollover) {
  const std::int64_t later = UtcClock::FromCalendar({2036, 2, 8, 18, 0, 0, 0});
  // The last gift is 60 hours back, on the other side of the rollover. If the wrapped seconds were
  // read as a time before it, the gift would seem far from ready and stay shut.
  Save().lastRewardTime = UtcClock::FromCalendar({2036, 2, 6, 6, 0, 0, 0});
  UtcClock::SetNowOverride(later);
  server.AnswerTicks(later);  // past the rollover: its 32-bit seconds start again from 0
  auto* gift = AddGift();
  ASSERT_TRUE(LabelReads("Open")) << label->text;
  gift->Open();
  ASSERT_TRUE(FramesUntil([&] { return Dialogue() != nullptr; })) << FailureMessage().value_or("");
  EXPECT_EQ(Save().lastRewardTime, later);
}

TEST_F(FreeGiftTest, TheBadgeGoesWhileTheGiftIsNotReadyByTheDeviceClock) {
  // One hour of the six has passed. No gift button exists here, so the badge has to work this out
  // by itself.
  Save().lastRewardTime = NETWORK_NOW - HOUR;
  UtcClock::SetNowOverride(NETWORK_NOW);
  Create("Badge")->AddComponent<FreeGiftNotification>();
  Frames(1);
  EXPECT_EQ(eng::Find("Badge"), nullptr);
}

TEST_F(FreeGiftTest, ACheckThatTakesTooLongFailsAndItsLateAnswerWritesNothing) {
  auto* gift = AddGift();
  // The start time must be in before the delay is set; otherwise the first request would be slowed
  // as well and not just the one made by Open().
  ASSERT_TRUE(LabelReads("Open"));
  server.SetDelay(2500ms);
  gift->Open();
  // Headless frames count their real time themselves: unpaced, the 2 s limit comes long before
  // the server's answer does.
  const double opened = eng::Time::RealtimeSinceStartup();
  ASSERT_TRUE(FramesUntil([&] { return FailureMessage().has_value(); }, 400, 0ms));
  EXPECT_EQ(*FailureMessage(), gift->tooSlowStr);
  EXPECT_GE(eng::Time::RealtimeSinceStartup() - opened, 2.0) << "the limit is 2 s of real time";
  // Longer than the 2.5 s delay, so the reply has been sent by now; the frames after it give a
  // late result the chance to do harm.
  std::this_thread::sleep_for(3s);  // the answer arrives, and nobody listens
  Frames(5);
  EXPECT_EQ(Save().lastRewardTime, 0);
  EXPECT_EQ(Funds().gold, 10);
  EXPECT_EQ(Dialogue(), nullptr);
  // The label has to leave "..." again, so that the player can try once more.
  EXPECT_EQ(label->text, "Open");
}

TEST_F(FreeGiftTest, WithoutANetworkTheGiftSaysSo) {
  Create("Settings2")->AddComponent<TimeServerSettings>();  // a second one removes itself
  auto* settings = eng::FindObjectOfType<TimeServerSettings>();
  // Changed before the gift is added, so that the request for the start time fails too.
  settings->host = "no-such-time-server.invalid";
  auto* gift = AddGift();
  EXPECT_TRUE(LabelReads("Offline")) << "no start time: no countdown, but " << label->text;
  gift->Open();
  ASSERT_TRUE(FramesUntil([&] { return FailureMessage().has_value(); }));
  EXPECT_EQ(*FailureMessage(), gift->noNetworkStr);
  EXPECT_EQ(Funds().gold, 10);
}

TEST_F(FreeGiftTest, LeavingTheSceneDuringACheckLeavesTheSaveAlone) {
  auto* gift = AddGift();
  ASSERT_TRUE(LabelReads("Open"));
  // Long enough for the gift to be destroyed while its check is still waiting.
  server.SetDelay(300ms);
  gift->Open();
  eng::Destroy(&gift->gameObject());
  Frames(1);
  // Outlasts the 300 ms delay, so the answer comes when the gift is already gone.
  std::this_thread::sleep_for(500ms);
  Frames(5);
  EXPECT_EQ(Save().lastRewardTime, 0);
  EXPECT_EQ(Funds().gold, 10);
  EXPECT_EQ(Dialogue(), nullptr);
}

TEST_F(FreeGiftTest, ARefusedGrantShowsThePopupAndChangesNothing) {
  // Goes straight to the manager, without a gift or a time check, to test the refusal path alone.
  manager->AddMoney(100, 1000, false);
  Frames(1);
  EXPECT_EQ(FailureMessage(), "Nothing was granted.") << "the popup's own text without a reason";
  EXPECT_EQ(Funds().gold, 10);
  EXPECT_EQ(Funds().silver, 20);
  EXPECT_FALSE(grantedFrom.has_value());
}

}  // namespace
}  // namespace test
