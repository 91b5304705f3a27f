#pragma once
#include <cstddef>

#include "engine/platform/Replay.h"

namespace eng {

class Input;

/// Walks a replay frame by frame: each frame's recorded events go into the input, and the frame
/// is given the length it had when it was recorded.
class ReplayPlayback {
 public:
  explicit ReplayPlayback(Replay replay) : replay_(std::move(replay)) {}

  const Replay& Played() const { return replay_; }
  /// Every recorded frame was handed out.
  bool Done() const { return frame_ >= replay_.frameTimes.size(); }
  /// Feeds the next frame's events into the input and returns its length in unscaled seconds.
  /// Only while not Done.
  float NextFrame(Input& input);

 private:
  Replay replay_;
  std::size_t frame_ = 0;
  std::size_t event_ = 0;
};

}  // namespace eng
