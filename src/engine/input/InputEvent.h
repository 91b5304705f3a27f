#pragma once
#include <string>

#include "engine/core/Math.h"

namespace eng {

/// One change fed into the input: a key, a pointer press or release, a pointer move, a turn of
/// the mouse wheel, everything let go, or the window's loss of the focus (which also lets go of
/// everything, and pauses a fight). Replays keep these.
struct InputEvent {
  enum class Kind { key, pointer, move, wheel, reset, focusLost };
  Kind kind = Kind::key;
  std::string key;  // for a key
  int pointer = 0;  // for a pointer
  bool down = false;
  Vec2 position;  // layout units, for a pointer; notches (up and right positive), for the wheel
  bool operator==(const InputEvent&) const = default;
};

}  // namespace eng
