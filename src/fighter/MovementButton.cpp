/*
 * Tracks whether a touch button is held and keeps its partner's look in step. A pointer going down
 * sets the flag and puts the partner in its up look; a pointer going up, or being disabled while
 * held, clears the flag and restores the partner's own look.
 */
#include "fighter/MovementButton.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

TB_REGISTER_COMPONENT(MovementButton);

void MovementButton::Start() {
  button = GetComponent<eng::Button>();
  // ChangeBack restores this copy, so the button's normal look has to be in place before Start.
  if (button) originalState = button->look;
  ShowLook(originalState);
}

void MovementButton::OnPointerDown(int, eng::Vec2) {
  pressed = true;
  if (otherButton) otherButton->ChangeToUpImage();
}

void MovementButton::OnPointerUp(int, eng::Vec2) { Release(); }

// The partner's look goes back with the release, or it would stay "up" after the pause.
void MovementButton::OnDisable() {
  if (pressed) Release();
}

void MovementButton::Release() {
  pressed = false;
  if (otherButton) otherButton->ChangeBack();
}

void MovementButton::ChangeToUpImage() { ShowLook(upState); }

void MovementButton::ChangeBack() { ShowLook(originalState); }

void MovementButton::ShowLook(const eng::ButtonLook& look) {
  if (button) button->SetLook(look);
}

void MovementButton::Reflect(eng::Fields& f) {
  f("otherButton", otherButton);
  f("upState", upState);
  f.State("pressed", pressed);
}
