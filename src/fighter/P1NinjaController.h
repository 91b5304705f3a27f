#pragma once
#include "fighter/NinjaController.h"

/// Player 1's keys A and D, the first game pad's two buttons, or its pair of touch buttons; the
/// arrow keys as well when nobody else plays.
class P1NinjaController : public NinjaController {
  TB_COMPONENT(P1NinjaController)
 public:
  bool arrowsToo = false;  ///< set by the match when player 2 is the computer

  bool IsLeftButtonDown() override { return Held("A", "Left", false, button1); }
  bool IsRightButtonDown() override { return Held("D", "Right", true, button2); }
  /// What the player last steered with; the keyboard until anything is pressed.
  InputDevice LastDevice() const { return lastDevice; }

  void Reflect(eng::Fields& f) override;

 private:
  bool Held(const char* key, const char* arrow, bool right, const eng::Ref<MovementButton>& button);

  InputDevice lastDevice = InputDevice::keyboard;
};
