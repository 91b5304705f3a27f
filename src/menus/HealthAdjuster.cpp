/*
 * Keeps the quick match's opponent health in step with a slider. Start writes the bounds and the
 * opening value; Update then passes the slider's value to SelectMenuControl each frame and shows
 * the reward it returns.
 */
#include "menus/HealthAdjuster.h"

#include <cmath>
#include <sstream>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Services.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/FightSetup.h"
#include "menus/SelectMenuControl.h"

TB_REGISTER_COMPONENT(HealthAdjuster);

std::string HealthAdjuster::Number(float value) {
  std::ostringstream out;
  // Default stream formatting drops trailing zeros, where std::to_string would give "250.000000".
  out << value;
  return out.str();
}

void HealthAdjuster::Start() {
  // Update reads the slider without a null check, so the component must stay off without one.
  if (!slider) {
    SetEnabled(false);
    return;
  }
  if (maxText) maxText->text = Number(slider->maxValue) + healthText;
  if (minText) minText->text = Number(slider->minValue) + healthText;
  // The last fight's health sits just below the chosen value.
  slider->SetValue(std::round(eng::Service<FightSetup>::Get().sides[1].health), false);
}

void HealthAdjuster::Update() {
  SelectMenuControl* setup = eng::Service<SelectMenuControl>::Find();
  if (text) text->text = Number(slider->value);
  if (!setup) return;
  // Stored before GetGold is called, so a reward that depends on the health follows the slider in
  // the same frame.
  setup->p2Health = slider->value;
  int gold = setup->GetGold();
  if (goldText) goldText->text = std::to_string(gold);
  // Silver is previewed as ten times the gold: 12 gold shows 120 silver.
  if (silverText) silverText->text = std::to_string(10 * gold);
}

void HealthAdjuster::Reflect(eng::Fields& f) {
  f("slider", slider);
  f("text", text);
  f("maxText", maxText);
  f("minText", minText);
  f("goldText", goldText);
  f("silverText", silverText);
  f("healthText", healthText);
}
