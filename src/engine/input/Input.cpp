/*
 * Turns key, pointer, wheel and focus changes into the state game code queries during a frame.
 * Each feeding method tells the listener first and then updates the shared state, so even a change
 * that alters nothing is heard. EndFrame has to come after the game has read the frame: it clears
 * presses, pointer changes, wheel and focus flag, but keeps held keys.
 */
#include "engine/input/Input.h"

#include "engine/core/Services.h"
#include "engine/input/internal/Gamepads.h"

namespace eng {

bool Input::GetKey(const KeyName& key) { return Service<Input>::Get().Held(key); }
bool Input::GetKeyDown(const KeyName& key) { return Service<Input>::Get().Pressed(key); }
KeyName Input::PadKey(int player, bool right) { return "Pad" + std::to_string(player) + (right ? "Right" : "Left"); }

bool Input::IsKeyName(const KeyName& key) {
  static const std::set<KeyName> NAMED = {"Left",   "Right",  "Up",    "Down",      "Escape",   "Space",
                                          "Return", "Period", "Minus", "Semicolon", "Backspace"};
  // One upper-case letter or digit: "A" and "7" pass, "a" and "AB" do not.
  const bool letterOrDigit = key.size() == 1 && ((key[0] >= 'A' && key[0] <= 'Z') || (key[0] >= '0' && key[0] <= '9'));
  for (int player = 1; player <= Gamepads::PLAYERS; ++player)
    if (key == PadKey(player, false) || key == PadKey(player, true)) return true;
  return letterOrDigit || NAMED.contains(key);
}

void Input::KeyEvent(const KeyName& key, bool down) {
  Tell({InputEvent::Kind::key, key, 0, down, {}});
  // A repeated down of a held key adds no new press. A release leaves pressed_ alone, so a key
  // tapped within one frame still counts as pressed until EndFrame.
  if (!down) held_.erase(key);
  else if (held_.insert(key).second) pressed_.insert(key);
}

void Input::PointerEvent(int id, Vec2 position, bool down) {
  Tell({InputEvent::Kind::pointer, "", id, down, position});
  Pointer& p = pointers_[id];
  p.id = id;
  p.position = position;
  // Compares with the previous state, so p.down must be set last. A press and release in one frame
  // leave two changes and both flags set.
  if (down != p.down) pointerChanges_.push_back({id, down, position});
  if (down && !p.down) p.pressedThisFrame = true;
  if (!down && p.down) p.releasedThisFrame = true;
  p.down = down;
}

void Input::PointerMove(int id, Vec2 position) {
  Tell({InputEvent::Kind::move, "", id, false, position});
  // An unknown id gets a pointer that is up; EndFrame drops it again unless it is the mouse.
  if (auto it = pointers_.find(id); it != pointers_.end()) it->second.position = position;
  else pointers_[id] = Pointer{id, position};
}

void Input::WheelEvent(Vec2 notches) {
  Tell({InputEvent::Kind::wheel, "", 0, false, notches});
  wheel_ += notches;
}

void Input::EndFrame() {
  wheel_ = {};
  focusLostThisFrame_ = false;
  pressed_.clear();
  pointerChanges_.clear();
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    it->second.pressedThisFrame = it->second.releasedThisFrame = false;
    // Touch fingers that lifted are gone; the mouse stays as a hovering pointer.
    if (!it->second.down && it->first != 0) it = pointers_.erase(it);
    else ++it;
  }
}

void Input::Reset() {
  Tell({InputEvent::Kind::reset, "", 0, false, {}});
  LetGoOfEverything();
}

void Input::FocusLost() {
  Tell({InputEvent::Kind::focusLost, "", 0, false, {}});
  LetGoOfEverything();
  focusLostThisFrame_ = true;
}

// Pointers vanish without a release flag or a PointerChange.
void Input::LetGoOfEverything() {
  held_.clear();
  pressed_.clear();
  pointers_.clear();
  pointerChanges_.clear();
  wheel_ = {};
}

// Replayed events take the same path as live ones, so the listener hears them too.
void Input::Apply(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::key: KeyEvent(event.key, event.down); break;
    case InputEvent::Kind::pointer: PointerEvent(event.pointer, event.position, event.down); break;
    case InputEvent::Kind::move: PointerMove(event.pointer, event.position); break;
    case InputEvent::Kind::wheel: WheelEvent(event.position); break;
    case InputEvent::Kind::reset: Reset(); break;
    case InputEvent::Kind::focusLost: FocusLost(); break;
  }
}

}  // namespace eng
