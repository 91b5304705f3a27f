#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

namespace eng {

/// Keys by the names input scripts and code use: "A", "D", "Left", "Right", "Up", "Down",
/// "Escape", "Back" (a phone's back key), "Space", "Return", letters "A".."Z" and digits "0".."9",
/// "Period", "Minus", "Semicolon" and "Backspace" (for typing an address),
/// and the game pads' fighting buttons "Pad1Left", "Pad1Right", "Pad2Left", "Pad2Right".
using KeyName = std::string;

/// The pointer id of the mouse; touch fingers count from 1.
inline constexpr int MOUSE_POINTER = 0;

/// One pointer: the mouse (id 0) or a touch finger (ids from 1). Positions in layout units
/// (the 1920x1080 reference canvas, origin top-left, y down).
struct Pointer {
  int id = 0;
  Vec2 position;
  bool down = false;  // held now
  bool pressedThisFrame = false;
  bool releasedThisFrame = false;
};

/// A press or a release of one pointer, where it happened.
struct PointerChange {
  int id = 0;
  bool down = false;
  Vec2 position;
};

/// Keyboard and pointer state for the current frame, fed by the window or by a script.
class Input {
 public:
  // Static queries for game code.
  static bool GetKey(const KeyName& key);
  static bool GetKeyDown(const KeyName& key);
  /// The key of a game pad's left or right fighting button for player 1 or 2: "Pad1Left" ...
  static KeyName PadKey(int player, bool right);
  /// True for the names above and the pad keys, the only ones the keyboard and pads report.
  static bool IsKeyName(const KeyName& key);

  /// Called by the platform layer (SDL events or the headless script) between frames.
  void KeyEvent(const KeyName& key, bool down);
  void PointerEvent(int id, Vec2 position, bool down);
  void PointerMove(int id, Vec2 position);
  /// The mouse wheel turned by these notches: up and right are positive.
  void WheelEvent(Vec2 notches);
  /// Ends a frame: pressed/released-this-frame flags clear, lifted pointers go away.
  void EndFrame();

  bool Held(const KeyName& key) const { return held_.count(key) > 0; }
  bool Pressed(const KeyName& key) const { return pressed_.count(key) > 0; }
  const std::map<int, Pointer>& Pointers() const { return pointers_; }
  /// This frame's presses and releases in the order they came: a slow frame can hold a whole
  /// click and the next press, which the per-pointer flags alone would merge.
  const std::vector<PointerChange>& PointerChanges() const { return pointerChanges_; }
  /// How far the mouse wheel turned this frame, in notches.
  Vec2 Wheel() const { return wheel_; }
  /// Forgets everything held (a new scene, tests).
  void Reset();
  /// The window lost the keyboard focus: everything held is let go.
  void FocusLost();
  /// The focus was lost since the last EndFrame.
  bool FocusLostThisFrame() const { return focusLostThisFrame_; }
  /// One recorded change, as it came first.
  void Apply(const InputEvent& event);
  /// Hears every change fed in (the replay recorder); empty for none.
  void SetListener(std::function<void(const InputEvent&)> listener) { listener_ = std::move(listener); }

 private:
  void Tell(const InputEvent& event) {
    if (listener_) listener_(event);
  }
  void LetGoOfEverything();

  std::function<void(const InputEvent&)> listener_;
  std::set<KeyName> held_, pressed_;
  std::map<int, Pointer> pointers_;
  std::vector<PointerChange> pointerChanges_;
  Vec2 wheel_;
  bool focusLostThisFrame_ = false;
};

}  // namespace eng
