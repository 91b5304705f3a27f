#pragma once
#include <vector>

#include "engine/core/AssetRefs.h"
#include "engine/core/Fields.h"
#include "engine/ui/Selectable.h"

namespace eng {

/// An on/off switch: a click flips it and calls onValueChanged with the new state (a bool
/// argument unless a binding gives its own). The image shows onSprite or offSprite, and the
/// optional graphic (a check mark or knob) is shown only while on.
class Toggle : public Selectable {
  TB_COMPONENT(Toggle)
 public:
  bool isOn = true;
  SpriteRef onSprite;  // none: the image keeps its own sprite
  SpriteRef offSprite;
  Ref<Image> graphic;
  std::vector<ActionBinding> onValueChanged;

  /// Sets the state; calls onValueChanged when it changes and `notify` is true.
  void SetIsOn(bool on, bool notify = true);

  void Submit() override;
  void OnPointerClick(int pointerId, Vec2 position) override;
  void RefreshLook() override;
  void Reflect(Fields& f) override;
};

}  // namespace eng
