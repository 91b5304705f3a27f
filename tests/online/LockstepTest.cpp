#include <gtest/gtest.h>

#include "online/Lockstep.h"

namespace {

using online::Inputs;

// The host (player 1) with a delay of 2: the first two frames need nobody's buttons.
TEST(LockstepTest, FramesRunOnlyWhenBothSidesAreKnown) {
  Lockstep host(0, 2);
  host.Schedule(online::RIGHT_BUTTON);  // for frame 2
  ASSERT_TRUE(host.Ready());
  EXPECT_EQ(host.Advance(), (std::array<std::uint8_t, 2>{0, 0}));
  host.Schedule(online::LEFT_BUTTON);  // for frame 3
  ASSERT_TRUE(host.Ready());
  host.Advance();
  host.Schedule(0);  // for frame 4
  EXPECT_FALSE(host.Ready()) << "frame 2 waits for the joiner's buttons";
  host.Heard(Inputs{0, 0, {0, 0, online::LEFT_BUTTON}});
  ASSERT_TRUE(host.Ready());
  EXPECT_EQ(host.Advance(), (std::array<std::uint8_t, 2>{online::RIGHT_BUTTON, online::LEFT_BUTTON}));
  EXPECT_EQ(host.NextFrame(), 3u);
}

TEST(LockstepTest, ScheduleKeepsTheFirstButtonsOfAFrame) {
  Lockstep joiner(1, 3);
  joiner.Schedule(online::LEFT_BUTTON);
  joiner.Schedule(online::RIGHT_BUTTON);  // a second look in the same held frame
  Inputs out = joiner.Outgoing();
  EXPECT_EQ(out.firstFrame, 0u);
  EXPECT_EQ(out.buttons, (std::vector<std::uint8_t>{0, 0, 0, online::LEFT_BUTTON}));
}

// Every packet repeats the last frames, so the next one that arrives fills a lost one's gap:
// with three packets of four lost one way, both sides still run the same buttons.
TEST(LockstepTest, OnePacketRepeatsWhatALostOneCarried) {
  Lockstep host(0, 2), joiner(1, 2);
  auto plan = [](int side, std::uint32_t frame) {
    return static_cast<std::uint8_t>((frame + side) % 3 == 0 ? online::LEFT_BUTTON : online::RIGHT_BUTTON);
  };
  std::vector<std::array<std::uint8_t, 2>> ranByHost, ranByJoiner;
  for (int tick = 0; tick < 400; ++tick) {
    host.Schedule(plan(0, host.NextFrame() + 2));
    joiner.Schedule(plan(1, joiner.NextFrame() + 2));
    if (tick % 4 == 3) host.Heard(joiner.Outgoing());
    joiner.Heard(host.Outgoing());
    if (host.Ready()) ranByHost.push_back(host.Advance());
    if (joiner.Ready()) ranByJoiner.push_back(joiner.Advance());
  }
  ASSERT_GT(ranByHost.size(), 300u) << "a lost packet holds a frame only until the next one";
  for (std::uint32_t frame = 0; frame < ranByHost.size(); ++frame) {
    ASSERT_EQ(ranByHost[frame], ranByJoiner[frame]) << "frame " << frame;
    if (frame >= 2) {
      ASSERT_EQ(ranByHost[frame][1], plan(1, frame)) << "frame " << frame;
    }
  }
}

// A late copy of a frame already run, a frame far ahead and a second version of a frame change
// nothing: the first word about a frame is the one both sides ran.
TEST(LockstepTest, LateFarAndRepeatedFramesChangeNothing) {
  Lockstep host(0, 2);
  host.Heard(Inputs{0, 2, {online::LEFT_BUTTON}});
  host.Heard(Inputs{0, 2, {online::RIGHT_BUTTON}});
  host.Heard(Inputs{0, Lockstep::WINDOW + 5, {online::RIGHT_BUTTON}});
  host.Heard(Inputs{0, 0, {online::RIGHT_BUTTON, online::RIGHT_BUTTON}});
  for (int frame = 0; frame < 2; ++frame) {
    host.Schedule(0);
    ASSERT_TRUE(host.Ready());
    EXPECT_EQ(host.Advance()[1], 0) << "frames before the delay are empty, whatever comes";
  }
  host.Schedule(0);
  ASSERT_TRUE(host.Ready());
  EXPECT_EQ(host.Advance()[1], online::LEFT_BUTTON);
  host.Schedule(0);
  EXPECT_FALSE(host.Ready()) << "frame 3 was never heard; the far one is not frame 3";
}

}  // namespace
