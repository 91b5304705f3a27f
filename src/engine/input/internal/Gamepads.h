#pragma once
#include <map>
#include <set>
#include <string>

union SDL_Event;

namespace eng {

class Input;

/// Game pads through SDL's game controller support, turned into named keys. Pads take the
/// player slots 1 and 2 in the order they first appear (plugged in before or during the game);
/// a pad that leaves frees its slot and lets go of what it held. Its fighting buttons are the
/// keys Input::PadKey names:
///   "PadNLeft":  the left shoulder button, the left trigger or the d-pad's left
///   "PadNRight": the right shoulder button, the right trigger or the d-pad's right
/// Any pad also moves the menu focus and presses buttons: the d-pad's up and down and the left
/// stick give "Up" and "Down", A gives "Return", B and Start give "Escape".
class Gamepads {
 public:
  static constexpr int PLAYERS = 2;

  Gamepads();
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  /// True when the event was a pad's; its input goes into the input.
  bool Handle(const SDL_Event& event, Input& input);

 private:
  /// A source of one key: a button or an axis of one pad.
  void Hold(int pad, const std::string& key, int source, bool down, Input& input);
  int SlotOf(int pad);
  void Remove(int pad, Input& input);

  std::map<int, int> slots_;                                  // pad instance id -> player slot
  std::map<int, std::map<std::string, std::set<int>>> held_;  // pad -> key -> sources holding it
  bool started_ = false;
};

}  // namespace eng
