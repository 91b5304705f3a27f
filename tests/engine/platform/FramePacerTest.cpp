#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/internal/FramePacer.h"

namespace {

// A clock that moves only when the game works or the pacer sleeps.
struct FakeTime {
  double now = 100;
  std::vector<double> sleeps;
  eng::FramePacer Pacer() {
    return eng::FramePacer([this] { return now; },
                           [this](double seconds) {
                             sleeps.push_back(seconds);
                             now += seconds;
                           });
  }
};

// Frames of uneven work end on even deadlines; a frame slightly late is made up by the next one.
TEST(FramePacerTest, FramesEndOnEvenDeadlines) {
  FakeTime time;
  eng::FramePacer pacer = time.Pacer();
  pacer.Wait(50);  // the first frame sets the count going
  std::vector<double> ends;
  for (double work : {0.001, 0.015, 0.0, 0.019, 0.025, 0.002}) {
    time.now += work;
    pacer.Wait(50);
    ends.push_back(time.now);
  }
  // 0.025 s of work runs 5 ms past its deadline of 100.10; the next frame still ends at 100.12.
  const std::vector<double> expected = {100.02, 100.04, 100.06, 100.08, 100.105, 100.12};
  ASSERT_EQ(ends.size(), expected.size());
  for (size_t i = 0; i < ends.size(); ++i) EXPECT_NEAR(ends[i], expected[i], 1e-9) << "frame " << i;
}

// After a stall (a dragged window, a slow disk) the game goes on at its rate, not in a burst.
TEST(FramePacerTest, AStallIsNotCaughtUp) {
  FakeTime time;
  eng::FramePacer pacer = time.Pacer();
  pacer.Wait(60);
  time.now += 0.5;
  pacer.Wait(60);
  EXPECT_TRUE(time.sleeps.empty());
  const double afterStall = time.now;
  pacer.Wait(60);
  EXPECT_NEAR(time.now - afterStall, 1.0 / 60, 1e-9);
}

}  // namespace
