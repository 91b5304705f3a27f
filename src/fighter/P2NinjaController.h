#pragma once
#include "engine/input/Input.h"
#include "fighter/NinjaController.h"

/// Player 2's arrow keys, the second game pad's two buttons, or its pair of touch buttons.
class P2NinjaController : public NinjaController {
  TB_COMPONENT(P2NinjaController)
 public:
  bool IsLeftButtonDown() override { return KeyOrButton("Left", eng::Input::PadKey(2, false), button1); }
  bool IsRightButtonDown() override { return KeyOrButton("Right", eng::Input::PadKey(2, true), button2); }
};
