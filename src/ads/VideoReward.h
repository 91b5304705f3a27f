#pragma once
#include <string>

#include "engine/ads/AdService.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class RewardManager;

/// The rewarded-video button: a video watched to its end pays through the reward manager; a
/// skipped or failed one shows its failure popup.
class VideoReward : public eng::Component {
  TB_COMPONENT(VideoReward)

 public:
  static constexpr const char* PLACEMENT = "rewardedVideo";

  int goldReward = 100;
  int silverReward = 1000;
  eng::Ref<RewardManager> manager;
  std::string skippedStr = "Watch the video to the end to earn its reward.";

  void ShowVideo();
  void VideoFinished(eng::AdShowResult result);

  void Reflect(eng::Fields& f) override;
  void Start() override { SetEnabled(false); }
};
