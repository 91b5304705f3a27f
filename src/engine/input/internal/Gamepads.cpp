#include "engine/input/internal/Gamepads.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace eng {

namespace {

// A trigger or stick counts as pressed past PRESS and as let go below RELEASE, so a value that
// trembles at one threshold does not flicker.
constexpr int PRESS = 16000;
constexpr int RELEASE = 8000;
// Axis sources are told apart from buttons by this offset.
constexpr int AXIS_SOURCE = 1000;

/// The key a button gives for a player slot, or empty.
std::string KeyOfButton(int button, int player) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return player > 0 ? Input::PadKey(player, false) : "";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return player > 0 ? Input::PadKey(player, true) : "";
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return "Up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "Down";
    case SDL_CONTROLLER_BUTTON_A: return "Return";
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_START: return "Escape";
    default: return {};
  }
}

}  // namespace

Gamepads::Gamepads() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    LogWarning(std::string("no game pads: ") + SDL_GetError());
    return;
  }
  started_ = true;
  // Pads plugged in before the start arrive as added-device events too.
}

Gamepads::~Gamepads() {
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

int Gamepads::SlotOf(int pad) {
  if (auto it = slots_.find(pad); it != slots_.end()) return it->second;
  for (int player = 1; player <= PLAYERS; ++player) {
    bool taken = false;
    for (auto& [other, slot] : slots_) taken = taken || slot == player;
    if (!taken) return slots_[pad] = player;
  }
  return 0;  // a third pad has no fighter; it still works the menus
}

void Gamepads::Hold(int pad, const std::string& key, int source, bool down, Input& input) {
  if (key.empty()) return;
  std::set<int>& sources = held_[pad][key];
  bool before = !sources.empty();
  if (down) sources.insert(source);
  else sources.erase(source);
  if (before != !sources.empty()) input.KeyEvent(key, !before);
}

void Gamepads::Remove(int pad, Input& input) {
  for (auto& [key, sources] : held_[pad])
    if (!sources.empty()) input.KeyEvent(key, false);
  held_.erase(pad);
  slots_.erase(pad);
}

bool Gamepads::Handle(const SDL_Event& e, Input& input) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // The device index names the pad only here; from now on its instance id does.
      if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
        SlotOf(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)));
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.cdevice.which)) SDL_GameControllerClose(pad);
      Remove(e.cdevice.which, input);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      int pad = e.cbutton.which;
      std::string key = KeyOfButton(e.cbutton.button, SlotOf(pad));
      Hold(pad, key, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN, input);
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      int pad = e.caxis.which, player = SlotOf(pad), value = e.caxis.value;
      auto axis = [&](const std::string& key, int source, int signedValue) {
        if (signedValue > PRESS) Hold(pad, key, AXIS_SOURCE + source, true, input);
        else if (signedValue < RELEASE) Hold(pad, key, AXIS_SOURCE + source, false, input);
      };
      switch (e.caxis.axis) {
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
          if (player > 0) axis(Input::PadKey(player, false), e.caxis.axis, value);
          break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
          if (player > 0) axis(Input::PadKey(player, true), e.caxis.axis, value);
          break;
        case SDL_CONTROLLER_AXIS_LEFTY:
          axis("Up", e.caxis.axis, -value);
          axis("Down", e.caxis.axis + 100, value);
          break;
        default: break;
      }
      return true;
    }
    default: return false;
  }
}

}  // namespace eng
