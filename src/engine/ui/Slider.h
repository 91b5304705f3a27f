#pragma once
#include <vector>

#include "engine/core/Fields.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/Selectable.h"

namespace eng {

class RectTransform;

/// A value between minValue and maxValue, set by pressing or dragging along the slider's
/// rectangle from left to right. The fill's right edge and the handle follow the value.
class Slider : public Selectable, public DragHandler {
  TB_COMPONENT(Slider)
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  float value = 0;
  Ref<RectTransform> fillRect;                // its anchorMax.x follows the value
  Ref<RectTransform> handleRect;              // its anchors' x follow the value
  std::vector<ActionBinding> onValueChanged;  // called with the new value (a number argument)

  /// Sets the value (clamped, rounded for whole numbers); calls onValueChanged when it changes and `notify` is true.
  void SetValue(float newValue, bool notify = true);
  /// Where the value lies between min and max, 0..1.
  float NormalizedValue() const;

  /// Moves the value a twentieth of the range (at least 1 for whole numbers) per key press.
  bool Step(int direction) override;
  void OnPointerDown(int pointerId, Vec2 position) override;
  void OnDrag(int pointerId, Vec2 position, Vec2 delta) override;
  void RefreshLook() override;
  void Reflect(Fields& f) override;

 private:
  void SetFromPointer(Vec2 position);
  float Clamped(float v) const;
};

}  // namespace eng
