/*
 * Writes the combo count and damage percentage, pins the text over a world point, then shrinks it
 * away. The enabled state marks the phase: Start switches the component off so that Update rests
 * during the wait, and the delayed Shrink switches it on again.
 */
#include "match/ComboDisplayScript.h"

#include <cmath>

#include "engine/core/Check.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

TB_REGISTER_COMPONENT(ComboDisplayScript);

void ComboDisplayScript::SetTextAndColour(int comboNumber, float damageMultiplier, eng::Color colour) {
  if (!text) return;
  long percent = std::lrint(damageMultiplier * 100);  // halves go to the even neighbour
  text->text = comboString + std::to_string(comboNumber) + "\n" + std::to_string(percent) + damageString;
  text->color = colour;
}

void ComboDisplayScript::Start() {
  if (!TB_CHECK(text, "ComboDisplayScript on \"" + gameObject().name + "\" has no text")) {
    SetEnabled(false);
    return;
  }
  // The position is read once, so the object must be at the contact point before Start runs.
  PlaceOverWorldPosition();
  SetEnabled(false);
  Invoke([this] { Shrink(); }, stayingTime);
}

void ComboDisplayScript::PlaceOverWorldPosition() {
  eng::Camera* camera = eng::Camera::Main();
  auto* rect = text->GetComponent<eng::RectTransform>();
  if (!camera || !rect) return;
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->anchoredPosition = camera->WorldToScreen(transform().Position().XY());
}

void ComboDisplayScript::Update() {
  eng::Transform& label = text->transform();
  eng::Vec3 scale = label.LocalScale();
  // Linear, not proportional: with shrinkTime 0.2 a 0.02 s frame takes off 0.1, so a scale of 1
  // reaches 0.1 after about 0.18 s.
  float shrink = eng::Time::DeltaTime() / shrinkTime;
  label.SetLocalScale({scale.x - shrink, scale.y - shrink, scale.z});
  if (scale.y - shrink <= SMALLEST_SCALE) eng::Destroy(&gameObject());
}

void ComboDisplayScript::Reflect(eng::Fields& f) {
  f("text", text);
  f("comboString", comboString);
  f("damageString", damageString);
  f("stayingTime", stayingTime).Unit("s").AtLeast(0);
  f("shrinkTime", shrinkTime).Unit("s").AtLeast(0);
}
