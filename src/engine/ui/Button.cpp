/*
 * Drives an image from the button's state and turns presses into sound and bound actions. Pointer
 * clicks, Submit and the reflected "Click" action all go through Click, so its usability check
 * covers every route.
 */
#include "engine/ui/Button.h"

#include "engine/audio/Audio.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/internal/ActionInvoker.h"

namespace eng {

TB_REGISTER_COMPONENT(Button);

void Button::SetLook(const ButtonLook& newLook) {
  look = newLook;
  RefreshLook();
}

void Button::Click() {
  if (!Usable()) return;
  if (!clickSound.Empty()) Service<Audio>::Get().Play(clickSound, 1, false);
  ActionInvoker::InvokeAll(onClick);
}

void Button::OnPointerClick(int, Vec2) { Click(); }

void Button::RefreshLook() {
  Image* image = DrivenImage();
  if (!image) return;
  State state = CurrentState();
  // Static because own may refer to it.
  static const SpriteRef none;
  const SpriteRef& own = state == State::disabled ? look.disabled : state == State::pressed ? look.pressed : none;
  bool ownSprite = !own.Empty();
  image->SetOverrideSprite(ownSprite ? own : look.normal);
  // Pressed with a pressed sprite shows that sprite in the normal tint; without one, the normal
  // sprite takes the pressed tint.
  image->SetStateTint(TintFor(ownSprite ? State::normal : state));
}

void Button::Reflect(Fields& f) {
  Selectable::Reflect(f);
  f("look", look);
  f("onClick", onClick);
  f("clickSound", clickSound);
  f.Action("Click", &Button::Click);
}

}  // namespace eng
