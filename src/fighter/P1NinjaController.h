#pragma once
#include "fighter/NinjaController.h"

/// Player 1's keys A and D, or its pair of touch buttons.
class P1NinjaController : public NinjaController {
  TB_COMPONENT(P1NinjaController)
 public:
  bool IsLeftButtonDown() override { return KeyOrButton("A", button1); }
  bool IsRightButtonDown() override { return KeyOrButton("D", button2); }
};
