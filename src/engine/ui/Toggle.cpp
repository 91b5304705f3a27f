/*
 * Flips a switch on a click or Submit; both go through SetIsOn, which refreshes the look before it
 * runs the bound actions.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/internal/ActionInvoker.h"

namespace eng {

TB_REGISTER_COMPONENT(Toggle);

void Toggle::SetIsOn(bool on, bool notify) {
  if (on == isOn) return;
  isOn = on;
  RefreshLook();
  if (notify) ActionInvoker::InvokeAll(onValueChanged, isOn);
}

void Toggle::Submit() {
  // Only user input is checked here; code calling SetIsOn can still change a toggle that is not
  // usable.
  if (Usable()) SetIsOn(!isOn);
}

void Toggle::OnPointerClick(int, Vec2) { Submit(); }

void Toggle::RefreshLook() {
  Selectable::RefreshLook();
  if (Image* image = DrivenImage()) image->SetOverrideSprite(isOn ? onSprite : offSprite);
  // This runs every frame, so SetEnabled is called only when the state differs.
  if (graphic && graphic->Enabled() != isOn) graphic->SetEnabled(isOn);
}

void Toggle::Reflect(Fields& f) {
  Selectable::Reflect(f);
  f("isOn", isOn);
  f("onSprite", onSprite);
  f("offSprite", offSprite);
  f("graphic", graphic);
  f("onValueChanged", onValueChanged);
}

}  // namespace eng
