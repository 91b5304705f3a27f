/*
 * Checks when interstitial adverts appear and what a rewarded video pays, with the house advert
 * service behind the engine. Set-up lets the service initialise for a frame and then reports a
 * local network, on which adverts may show. Interstitial tests set the real-time clock by hand and
 * open scenes; the count in AdWindows, shared by the scenes of one test, tells whether the current
 * 300-second window is still free. Video tests start at VideoReward, pass through the overlay and
 * end in the funds and the success dialogue or failure popup.
 */
#include <gtest/gtest.h>

#include "ads/AdDisplay.h"
#include "ads/AdInitialise.h"
#include "ads/AdWindows.h"
#include "ads/VideoReward.h"
#include "engine/ads/HouseAdOverlay.h"
#include "engine/ads/HouseAdService.h"
#include "engine/core/Services.h"
#include "engine/ui/Text.h"
#include "progression/ProgressionFixture.h"
#include "progression/RewardManager.h"
#include "progression/SuccessDialogueBox.h"

namespace test {
namespace {

using eng::NetworkReachability;

class AdvertTest : public ProgressionFixture {
 protected:
  void SetUp() override {
    ProgressionFixture::SetUp();
    StartGame();
    Create("Ads")->AddComponent<AdInitialise>();
    Frames(1);
    eng::Reachability::SetOverride(NetworkReachability::reachableViaLocalAreaNetwork);
  }

  eng::HouseAdService& Ads() { return dynamic_cast<eng::HouseAdService&>(engine->ads()); }

  /// A scene with an advert spot opens this many seconds after start-up; true if an advert shows.
  bool OpenSceneAt(double seconds) {
    // An advert left open by the previous scene would make the result true whatever this scene
    // does, so it is finished first.
    if (Ads().IsShowing()) Ads().Finish(eng::AdShowResult::finished);
    engine->time().realTime = seconds;
    Create("Scene")->AddComponent<AdDisplay>();
    Frames(1);
    return Ads().IsShowing();
  }

  RewardManager* AddManager() {
    eng::GameObject* canvas = Create("Canvas");
    return AddConfigured<RewardManager>(Create("Rewards", canvas), [canvas](RewardManager& m) {
      m.parentTransform = canvas;
      m.success = eng::LoadTemplate("economy/success_dialogue");
      m.failure = eng::LoadTemplate("economy/failure_popup");
    });
  }
};

TEST_F(AdvertTest, TheServiceStartsOnceWithTheGameId) {
  EXPECT_TRUE(Ads().IsInitialized());
  auto* second = AddConfigured<AdInitialise>(Create("More"), [](AdInitialise& a) { a.androidGameId = "other"; });
  Frames(1);
  EXPECT_NE(Ads().GameId(), "other") << "initialised once per run";
  (void)second;
}

TEST_F(AdvertTest, OneInterstitialAtMostPerFiveMinuteWindow) {
  const struct {
    double seconds;
    bool shows;
    int timesDisplayed;
  } cases[] = {{299, false, 0}, {300, true, 1}, {550, false, 1}, {600, true, 2}, {650, false, 2}};
  // The window number is the seconds divided by 300, rounded down: 299 gives 0, 550 gives 1 and
  // 600 gives 2. An advert shows when that number exceeds the count, which then takes its value.
  for (const auto& c : cases) {
    EXPECT_EQ(OpenSceneAt(c.seconds), c.shows) << c.seconds;
    EXPECT_EQ(eng::Service<AdWindows>::Get().timesDisplayed, c.timesDisplayed) << c.seconds;
  }
}

TEST_F(AdvertTest, MissedWindowsAreNotMadeUp) {
  eng::Service<AdWindows>::Get().timesDisplayed = 1;
  // 1000 s lies in window 3 while the count is 1, so a single advert shows and the count jumps to
  // 3. At 1199 s it is still window 3; 1200 s opens window 4.
  EXPECT_TRUE(OpenSceneAt(1000));
  EXPECT_EQ(eng::Service<AdWindows>::Get().timesDisplayed, 3);
  EXPECT_FALSE(OpenSceneAt(1199));
  EXPECT_TRUE(OpenSceneAt(1200));
}

TEST_F(AdvertTest, CarrierDataUsesUpTheWindowWithoutAnAdvert) {
  eng::Reachability::SetOverride(NetworkReachability::reachableViaCarrierDataNetwork);
  EXPECT_FALSE(OpenSceneAt(300));
  EXPECT_EQ(eng::Service<AdWindows>::Get().timesDisplayed, 1);
  eng::Reachability::SetOverride(NetworkReachability::reachableViaLocalAreaNetwork);
  EXPECT_FALSE(OpenSceneAt(599)) << "Wi-Fi back, but this window's chance is gone";
  EXPECT_TRUE(OpenSceneAt(600));
}

TEST_F(AdvertTest, AdvertsOffShowNoInterstitialButTheVideoStillPays) {
  Save().adsOn = false;
  for (double seconds : {300.0, 600.0, 1500.0}) EXPECT_FALSE(OpenSceneAt(seconds)) << seconds;
  // With adverts off the count stays at 0, unlike on carrier data, where the window is used up.
  EXPECT_EQ(eng::Service<AdWindows>::Get().timesDisplayed, 0);
  auto* video = AddConfigured<VideoReward>(Create("Video"), [this](VideoReward& v) { v.manager = AddManager(); });
  video->ShowVideo();
  EXPECT_TRUE(Ads().IsShowing());
}

TEST_F(AdvertTest, AFinishedVideoPaysAndASkippedOneShowsTheFailurePopup) {
  Funds().gold = 5;
  Funds().silver = 7;
  auto* video = AddConfigured<VideoReward>(Create("Video"), [this](VideoReward& v) { v.manager = AddManager(); });
  Frames(1);
  video->ShowVideo();
  Frames(1);
  auto* overlay = eng::FindObjectOfType<eng::HouseAdOverlay>();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->countdownText->text, "Reward in 5");
  overlay->Skip();
  Frames(1);
  EXPECT_NE(eng::Find("FailurePopup"), nullptr);
  EXPECT_EQ(Funds().gold, 5);

  video->ShowVideo();
  Frames(5 * 60 + 2);
  eng::FindObjectOfType<eng::HouseAdOverlay>()->Close();
  Frames(1);
  // The reward of 100 gold and 1000 silver comes on top of the 5 and 7 set above; the dialogue
  // shows the reward, not the new balance.
  EXPECT_EQ(Funds().gold, 105);
  EXPECT_EQ(Funds().silver, 1007);
  auto* dialogue = eng::FindObjectOfType<SuccessDialogueBox>();
  ASSERT_NE(dialogue, nullptr);
  EXPECT_EQ(dialogue->goldText->text, "100");
  EXPECT_EQ(dialogue->silverText->text, "1000");
}

}  // namespace
}  // namespace test
