#include "engine/render/FrameLoop.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/render/Animator.h"

namespace {

TEST(FrameLoopTest, AFrameRateTooHighForTheTimerStillWrapsAndPicksAFrame) {
  // At 1e10 frames per second a loop lasts 3e-10 s: subtracting it never changes a timer of 0.5.
  const float length = eng::frame_loop::Length(1e10f, 3);
  float timer = 0.5f;
  eng::frame_loop::Wrap(timer, length);
  EXPECT_GE(timer, 0.0f);
  EXPECT_LT(timer, length);
  EXPECT_EQ(eng::frame_loop::FrameAt(1e30f, 1e10f, 3), 2u);  // clamped, not an out-of-range conversion
  EXPECT_EQ(eng::frame_loop::FrameAt(0.25f, 4, 3), 1u);
}

class AnimatorLimitTest : public test::EngineFixture {};

/// Shows the loop's timer, which the animator keeps to itself.
class OpenAnimator : public eng::Animator {
 public:
  float Timer() const { return animTimer; }
  float Length() const { return animSequenceLength; }
};

TEST_F(AnimatorLimitTest, AFrameRateOf1e10EndsEachFrame) {
  auto* animator = Create("Sparks")->AddComponent<OpenAnimator>();
  animator->frameRate = 1e10f;
  animator->textures.resize(3);
  Frames(3);  // used to loop forever inside the first frame
  EXPECT_GE(animator->Timer(), 0.0f);
  EXPECT_LT(animator->Timer(), animator->Length());
}

}  // namespace
