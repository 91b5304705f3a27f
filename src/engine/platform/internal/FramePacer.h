#pragma once
#include <functional>

namespace eng {

/// Keeps frames to a steady rate where nothing else does: a renderer without vsync, or a
/// minimised window, whose presents return at once. Each frame ends on its own deadline, one
/// period after the last one; a frame that ran late starts a new count instead of being caught up
/// with a burst of short frames.
class FramePacer {
 public:
  using Clock = std::function<double()>;      // seconds on a steady clock
  using Sleep = std::function<void(double)>;  // waits about that many seconds

  /// The steady clock and a sleep that wakes on time to well under a millisecond.
  FramePacer();
  FramePacer(Clock clock, Sleep sleep);

  /// Waits until the current frame's deadline at that many frames per second (none for 0 or less).
  void Wait(int framesPerSecond);

 private:
  Clock clock_;
  Sleep sleep_;
  double deadline_ = 0;  // when the last frame ended on time; 0 before the first
};

}  // namespace eng
