/*
 * Turns presses, drags and key steps into a value and shows it by moving anchors. Each of these
 * inputs ends in SetValue, which clamps, stops if nothing changed, refreshes the look and then
 * runs the bound actions.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/internal/ActionInvoker.h"

namespace eng {

TB_REGISTER_COMPONENT(Slider);

namespace {
constexpr float KEY_STEPS = 20;  // key presses from one end to the other
}

float Slider::Clamped(float v) const {
  // The ends may be given in reverse: minValue 10 and maxValue 0 still clamp to 0..10.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = Clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::NormalizedValue() const {
  if (maxValue == minValue) return 0;
  // Reversed ends work here too: value 8 between 10 and 0 gives -2 / -10 = 0.2.
  return Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetValue(float newValue, bool notify) {
  newValue = Clamped(newValue);
  // Compared after clamping, so pushing on against an end calls no actions.
  if (newValue == value) return;
  value = newValue;
  RefreshLook();
  if (notify) ActionInvoker::InvokeAll(onValueChanged, value);
}

void Slider::SetFromPointer(Vec2 position) {
  RectTransform* rect = GetComponent<RectTransform>();
  if (!rect || !Usable()) return;
  RectTransform::Frame frame = rect->CurrentFrame();
  Vec2 local = frame.toLayout.Inverse().Apply(position);
  // The point is in the slider's own coordinates, so a turned or scaled slider works too. With the
  // rectangle from x -100 and 200 wide, local x 50 gives 0.75.
  float t = frame.rect.width > 0 ? Clamp01((local.x - frame.rect.x) / frame.rect.width) : 0;
  SetValue(LerpUnclamped(minValue, maxValue, t));
}

bool Slider::Step(int direction) {
  // Returning true keeps the key from moving the focus even when the slider cannot be used.
  if (!Usable()) return true;
  float step = (maxValue - minValue) / KEY_STEPS;
  // For a range of 0 to 5 the step 0.25 rounds to 0, and without the minimum of 1 the key would do
  // nothing.
  if (wholeNumbers) step = std::max(1.0f, std::round(step));
  SetValue(value + step * static_cast<float>(direction));
  return true;
}

void Slider::OnPointerDown(int pointerId, Vec2 position) {
  Selectable::OnPointerDown(pointerId, position);
  SetFromPointer(position);
}

void Slider::OnDrag(int, Vec2 position, Vec2) { SetFromPointer(position); }

void Slider::RefreshLook() {
  Selectable::RefreshLook();
  float t = NormalizedValue();
  if (fillRect) {
    fillRect->anchorMin.x = 0;
    fillRect->anchorMax.x = t;
  }
  if (handleRect) handleRect->anchorMin.x = handleRect->anchorMax.x = t;
}

void Slider::Reflect(Fields& f) {
  Selectable::Reflect(f);
  f("minValue", minValue);
  f("maxValue", maxValue);
  f("wholeNumbers", wholeNumbers);
  f("value", value);
  f("fillRect", fillRect);
  f("handleRect", handleRect);
  f("onValueChanged", onValueChanged);
}

}  // namespace eng
