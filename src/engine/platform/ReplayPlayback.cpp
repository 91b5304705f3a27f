/*
 * Replays recorded input in step with the recorded frame lengths; one forward cursor suffices
 * because events lie in frame order.
 */
#include "engine/platform/ReplayPlayback.h"

#include "engine/input/Input.h"

namespace eng {

float ReplayPlayback::NextFrame(Input& input) {
  const auto& events = replay_.events;
  for (; event_ < events.size() && events[event_].frame == static_cast<int64_t>(frame_); ++event_)
    input.Apply(events[event_].event);
  return replay_.frameTimes[frame_++];
}

}  // namespace eng
