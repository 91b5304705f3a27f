/*
 * Writes the row's two rewards to the labels inherited from HighlightElement, then runs the base
 * start, which switches the component off; a later change of reward needs another UpdateRewards
 * call.
 */
#include "menus/DailyBattleElement.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/Text.h"

TB_REGISTER_COMPONENT(DailyBattleElement);

void DailyBattleElement::UpdateRewards() {
  if (goldText) goldText->text = std::to_string(goldReward);
  if (silverText) silverText->text = std::to_string(silverReward);
}

void DailyBattleElement::Start() {
  UpdateRewards();
  HighlightElement::Start();
}

void DailyBattleElement::Reflect(eng::Fields& f) {
  HighlightElement::Reflect(f);
  f("goldReward", goldReward);
  f("silverReward", silverReward);
}
