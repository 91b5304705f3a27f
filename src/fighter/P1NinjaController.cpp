/*
 * Answers whether player 1 holds left or right, trying the arrow key only after HeldOn finds
 * nothing, and records which device answered.
 */
#include "fighter/P1NinjaController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/input/Input.h"

TB_REGISTER_COMPONENT(P1NinjaController);

bool P1NinjaController::Held(const char* key, const char* arrow, bool right, const eng::Ref<MovementButton>& button) {
  std::optional<InputDevice> device = HeldOn(key, eng::Input::PadKey(1, right), button);
  if (!device && arrowsToo && eng::Input::GetKey(arrow)) device = InputDevice::keyboard;
  // Written only while an input is held, so letting go keeps the last device.
  if (device) lastDevice = *device;
  return device.has_value();
}

void P1NinjaController::Reflect(eng::Fields& f) {
  NinjaController::Reflect(f);
  f.State("arrowsToo", arrowsToo);
  f.Enum("lastDevice", lastDevice, {"keyboard", "pad", "touch"}, false);
}
