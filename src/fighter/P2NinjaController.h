#pragma once
#include "fighter/NinjaController.h"

/// Player 2's arrow keys, or its pair of touch buttons.
class P2NinjaController : public NinjaController {
  TB_COMPONENT(P2NinjaController)
 public:
  bool IsLeftButtonDown() override { return KeyOrButton("Left", button1); }
  bool IsRightButtonDown() override { return KeyOrButton("Right", button2); }
};
