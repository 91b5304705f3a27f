#pragma once
#include "fighter/NinjaController.h"

/// Never presses anything: a practice dummy that only rights itself.
class EmptyController : public NinjaController {
  TB_COMPONENT(EmptyController)
 public:
  bool IsLeftButtonDown() override { return false; }
  bool IsRightButtonDown() override { return false; }
};
