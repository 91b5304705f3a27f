/*
 * Plays a rewarded video on request and passes its result to the reward manager, which receives
 * the amounts whether or not the video was finished.
 */
#include "ads/VideoReward.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/runtime/Engine.h"
#include "progression/RewardManager.h"

TB_REGISTER_COMPONENT(VideoReward);

void VideoReward::Reflect(eng::Fields& f) {
  f("goldReward", goldReward);
  f("silverReward", silverReward);
  f("manager", manager);
  f("skippedStr", skippedStr);
  f.Action("ShowVideo", &VideoReward::ShowVideo);
}

void VideoReward::ShowVideo() {
  // The video outlives scene changes; a button whose scene has gone hears nothing.
  eng::Ref<VideoReward> self(this);
  eng::Engine::Current().ads().Show(PLACEMENT, [self](eng::AdShowResult result) {
    if (self) self->VideoFinished(result);
  });
}

void VideoReward::VideoFinished(eng::AdShowResult result) {
  if (!manager) return;
  const bool finished = result == eng::AdShowResult::finished;
  // Unfinished videos are reported too: the flag is then false and skippedStr goes along as the
  // message, which is empty after a finished one.
  manager->AddMoney(goldReward, silverReward, finished, finished ? "" : skippedStr);
}
