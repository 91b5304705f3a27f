#pragma once
#include "engine/input/Input.h"
#include "fighter/NinjaController.h"

/// Player 1's keys A and D, the first game pad's two buttons, or its pair of touch buttons; the
/// arrow keys as well when nobody else plays.
class P1NinjaController : public NinjaController {
  TB_COMPONENT(P1NinjaController)
 public:
  bool arrowsToo = false;  ///< set by the match when player 2 is the computer

  bool IsLeftButtonDown() override {
    return KeyOrButton("A", eng::Input::PadKey(1, false), button1) || (arrowsToo && eng::Input::GetKey("Left"));
  }
  bool IsRightButtonDown() override {
    return KeyOrButton("D", eng::Input::PadKey(1, true), button2) || (arrowsToo && eng::Input::GetKey("Right"));
  }
};
