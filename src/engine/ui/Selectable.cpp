/*
 * Derives one state from the flags and the held pointers, and sends its tint to the driven image.
 * Pointer events only edit the set of held ids; the image changes when RefreshLook runs.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace eng {

Image* Selectable::DrivenImage() const { return targetGraphic ? targetGraphic.Get() : GetComponent<Image>(); }

Color Selectable::TintFor(State state) const {
  switch (state) {
    case State::disabled: return disabledColor;
    case State::pressed: return pressedColor;
    case State::highlighted: return highlightedColor;
    case State::normal: break;
  }
  return normalColor;
}

void Selectable::RefreshLook() {
  if (Image* image = DrivenImage()) image->SetStateTint(TintFor(CurrentState()));
}

void Selectable::OnPointerDown(int pointerId, Vec2) {
  // A press that starts while unusable is not recorded, so switching the control on mid-press does
  // not make it look pressed.
  if (Usable()) pointersDown_.insert(pointerId);
}

// Needs no Usable check: erasing an id that was not recorded does nothing.
void Selectable::OnPointerUp(int pointerId, Vec2) { pointersDown_.erase(pointerId); }

void Selectable::Reflect(Fields& f) {
  f("interactable", interactable);
  f("navigable", navigable);
  f("targetGraphic", targetGraphic);
  f("normalColor", normalColor);
  f("highlightedColor", highlightedColor);
  f("pressedColor", pressedColor);
  f("disabledColor", disabledColor);
  f.StateValue("pressed", IsPressed());
}

}  // namespace eng
