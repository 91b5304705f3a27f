#pragma once
#include <vector>

#include "engine/core/Fields.h"
#include "engine/ui/ButtonLook.h"
#include "engine/ui/Selectable.h"

namespace eng {

/// A pressable element: shows its look for the state (normal, pressed, disabled) and calls
/// its onClick bindings on a click while interactable. A state with its own sprite shows that
/// sprite; a state without one shows the normal sprite with the state's tint. A click plays
/// clickSound when it has one.
class Button : public Selectable {
  TB_COMPONENT(Button)
 public:
  ButtonLook look;
  std::vector<ActionBinding> onClick;
  SoundRef clickSound;

  /// Gives the button other looks and shows the new normal look at once.
  void SetLook(const ButtonLook& newLook);
  /// What a click does: calls onClick when the button is interactable.
  void Click();

  void Submit() override { Click(); }
  void OnPointerClick(int pointerId, Vec2 position) override;
  void RefreshLook() override;
  void Reflect(Fields& f) override;
};

}  // namespace eng
