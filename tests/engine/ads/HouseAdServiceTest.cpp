/*
 * Shows the built-in adverts on a headless engine and checks when they can be closed and which
 * result they report. Results are gathered in order through one callback, so a test can compare
 * the whole history of its calls. The overlay is driven like a player would, by taps on its button
 * between counted frames.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/ads/HouseAdOverlay.h"
#include "engine/ads/HouseAdService.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace {

class HouseAdServiceTest : public test::EngineFixture {
 protected:
  eng::AdService& ads() { return engine->ads(); }
  void Tap(eng::Vec2 at) {
    // Press and release each get a frame of their own, so the interface sees both states.
    engine->input().PointerEvent(0, at, true);
    Frames(1);
    engine->input().PointerEvent(0, at, false);
    Frames(1);
  }
  std::vector<eng::AdShowResult> results;
  std::function<void(eng::AdShowResult)> record = [this](eng::AdShowResult r) { results.push_back(r); };
  const eng::Vec2 closeButton{1390, 860};  // both cards keep their buttons at the card's bottom right
};

TEST_F(HouseAdServiceTest, ARewardedVideoFinishesOnlyAfterItsLength) {
  ads().Initialize("house", true);
  ASSERT_TRUE(ads().IsReady("rewardedVideo"));
  ads().Show("rewardedVideo", record);
  EXPECT_TRUE(ads().IsShowing());
  eng::Time::SetTimeScale(0);  // adverts run on real time
  // One second in, the video is still running; the 300 frames further down bring it to six
  // seconds, past its end.
  Frames(60);
  auto* overlay = eng::FindObjectOfType<eng::HouseAdOverlay>();
  ASSERT_NE(overlay, nullptr);
  EXPECT_FALSE(overlay->VideoDone());
  Frames(5 * 60);
  EXPECT_TRUE(overlay->VideoDone());
  Tap(closeButton);
  EXPECT_EQ(results, (std::vector<eng::AdShowResult>{eng::AdShowResult::finished}));
  EXPECT_FALSE(ads().IsShowing());
  EXPECT_EQ(eng::FindObjectOfType<eng::HouseAdOverlay>(), nullptr);
}

TEST_F(HouseAdServiceTest, SkippingEndsAsSkippedAndAnUninitialisedServiceFails) {
  // Without Initialize the callback gets its failure at once, before any frame runs.
  ads().Show("rewardedVideo", record);
  EXPECT_EQ(results, (std::vector<eng::AdShowResult>{eng::AdShowResult::failed}));
  ads().Initialize("house", true);
  ads().Show("rewardedVideo", record);
  // The refused call reports its failure straight away and leaves the first advert running, so the
  // skip is the last entry in the results.
  ads().Show("rewardedVideo", record);  // one at a time
  Frames(30);
  Tap(closeButton);  // the skip button sits where close will be
  EXPECT_EQ(results, (std::vector<eng::AdShowResult>{eng::AdShowResult::failed, eng::AdShowResult::failed,
                                                     eng::AdShowResult::skipped}));
}

TEST_F(HouseAdServiceTest, AnInterstitialClosesAfterItsCountAndSurvivesASceneChange) {
  ads().Initialize("house", true);
  ads().ShowInterstitial();
  // The advert must outlive the objects of the scene it was opened in.
  engine->scene().Clear();
  Frames(1);
  ASSERT_TRUE(ads().IsShowing());
  auto* overlay = eng::FindObjectOfType<eng::HouseAdOverlay>();
  EXPECT_EQ(overlay->countdownText->text, "Close in 3");
  Tap(closeButton);
  EXPECT_TRUE(ads().IsShowing()) << "no close button during the count";
  // Another three seconds use up the count, after which the same tap that did nothing before
  // closes the advert.
  Frames(3 * 60);
  EXPECT_EQ(overlay->countdownText->text, "");
  Tap(closeButton);
  EXPECT_FALSE(ads().IsShowing());
}

}  // namespace
