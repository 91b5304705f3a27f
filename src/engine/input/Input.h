#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

/// Keys by the names input scripts and code use: "A", "D", "Left", "Right", "Up", "Down",
/// "Escape", "Back" (a phone's back key), "Space", "Return", letters "A".."Z" and digits "0".."9".
using KeyName = std::string;

/// One pointer: the mouse (id 0) or a touch finger (ids from 1). Positions in layout units
/// (the 1920x1080 reference canvas, origin top-left, y down).
struct Pointer {
  int id = 0;
  Vec2 position;
  bool down = false;  // held now
  bool pressedThisFrame = false;
  bool releasedThisFrame = false;
};

/// Keyboard and pointer state for the current frame, fed by the window or by a script.
class Input {
 public:
  // Static queries for game code.
  static bool GetKey(const KeyName& key);
  static bool GetKeyDown(const KeyName& key);
  static bool GetKeyUp(const KeyName& key);
  /// True for the names above, the only ones a keyboard reports.
  static bool IsKeyName(const KeyName& key);

  /// Called by the platform layer (SDL events or the headless script) between frames.
  void KeyEvent(const KeyName& key, bool down);
  void PointerEvent(int id, Vec2 position, bool down);
  void PointerMove(int id, Vec2 position);
  /// Ends a frame: pressed/released-this-frame flags clear, lifted pointers go away.
  void EndFrame();

  bool Held(const KeyName& key) const { return held_.count(key) > 0; }
  bool Pressed(const KeyName& key) const { return pressed_.count(key) > 0; }
  bool Released(const KeyName& key) const { return released_.count(key) > 0; }
  const std::map<int, Pointer>& Pointers() const { return pointers_; }
  /// Forgets everything held (window focus lost, scene reset in tests).
  void Reset();

 private:
  std::set<KeyName> held_, pressed_, released_;
  std::map<int, Pointer> pointers_;
};

}  // namespace eng
