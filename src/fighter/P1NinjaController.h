#pragma once
#include "engine/input/Input.h"
#include "fighter/NinjaController.h"

/// Player 1's keys A and D, the first game pad's two buttons, or its pair of touch buttons.
class P1NinjaController : public NinjaController {
  TB_COMPONENT(P1NinjaController)
 public:
  bool IsLeftButtonDown() override { return KeyOrButton("A", eng::Input::PadKey(1, false), button1); }
  bool IsRightButtonDown() override { return KeyOrButton("D", eng::Input::PadKey(1, true), button2); }
};
