/*
 * Turns two held buttons into the fighter's movement intent: one turns it, both together jump,
 * neither leaves it idle. Update only writes moveState and may clear the jump timer; Ninja's
 * physics step applies the forces.
 */
#include "fighter/NinjaController.h"

#include "engine/core/Check.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "fighter/MovementButton.h"
#include "fighter/Ninja.h"

void NinjaController::Start() {
  ninjaScript = ninja ? ninja->GetComponent<Ninja>() : nullptr;
  // The intent setters below dereference ninjaScript unchecked, so the controller must not run
  // without one.
  if (!TB_CHECK(ninjaScript, std::string(TypeName()) + " on \"" + gameObject().name + "\" steers no Ninja"))
    SetEnabled(false);
}

// The intent is written once per frame and read by every physics step until the next frame.
void NinjaController::Update() {
  bool left = IsLeftButtonDown();
  bool right = IsRightButtonDown();
  if (left && right) {
    Jump();  // the held jump keeps its fading push
    return;
  }
  if (left) TurnLeft();
  else if (right) TurnRight();
  else DoingNothing();
  // Letting go of either button zeroes the jump timer, so pressing both again in mid-air gives no
  // further push until a new take-off.
  NotJumping();
}

// The first match wins: a key held together with the touch button reports keyboard. A null button
// counts as not pressed.
std::optional<InputDevice> NinjaController::HeldOn(const char* key, const std::string& padKey,
                                                   const eng::Ref<MovementButton>& button) {
  if (eng::Input::GetKey(key)) return InputDevice::keyboard;
  if (eng::Input::GetKey(padKey)) return InputDevice::pad;
  if (button && button->Pressed()) return InputDevice::touch;
  return std::nullopt;
}

void NinjaController::TurnLeft() { ninjaScript->moveState = Ninja::MoveState::turnLeft; }
void NinjaController::TurnRight() { ninjaScript->moveState = Ninja::MoveState::turnRight; }
void NinjaController::Jump() { ninjaScript->moveState = Ninja::MoveState::jump; }
void NinjaController::DoingNothing() { ninjaScript->moveState = Ninja::MoveState::none; }
void NinjaController::NotJumping() { ninjaScript->NotJumping(); }

void NinjaController::Reflect(eng::Fields& f) {
  f("ninja", ninja);
  f("button1", button1);
  f("button2", button2);
  f.State("ninjaScript", ninjaScript);
}
