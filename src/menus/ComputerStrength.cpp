/*
 * Builds a row of buttons for the computer opponents on offer and keeps the player's choice in the
 * shared FightSetup. Each button carries its controller's class name back to Pick, which turns it
 * into a kind and hands it to Choose; Choose stores it and ShowPicked retints the row. This
 * component holds no copy of the choice, so Picked reads it from FightSetup each time.
 */
#include "menus/ComputerStrength.h"

#include <algorithm>
#include <cctype>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match/FightSetup.h"
#include "match/GameControl.h"

TB_REGISTER_COMPONENT(ComputerStrength);

namespace {
std::string Capitalised(std::string word) {
  // toupper is undefined for negative char values, hence the cast through unsigned char.
  if (!word.empty()) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
  return word;
}
}  // namespace

void ComputerStrength::Start() {
  SetEnabled(false);
  const FightSetup& setup = eng::Service<FightSetup>::Get();
  // Returning here, before Choose, leaves player 2's controller as it was set for the versus
  // match.
  if (GameControl::IsVersus(setup.sides[0].controller, setup.sides[1].controller)) {
    gameObject().SetActive(false);
    return;
  }
  eng::GameObject* row = choices ? choices.Get() : &gameObject();
  for (ControllerKind kind : Offered()) {
    eng::GameObject* clone = eng::Instantiate(buttonTemplate, row);
    auto* button = clone ? clone->GetComponent<eng::Button>() : nullptr;
    if (!button) return;
    clone->name = ControllerClassName(kind);
    if (auto* label = clone->GetComponentInChildren<eng::Text>()) label->text = Capitalised(ComputerWord(kind));
    // The binding finds the action by name, so "Pick" must match the name registered in Reflect.
    button->onClick = {eng::ActionBinding{&gameObject(), "ComputerStrength", "Pick", ControllerClassName(kind)}};
    // buttons_ and kinds_ grow together because ShowPicked pairs them by index.
    buttons_.push_back(button);
    kinds_.push_back(kind);
  }
  // Choosing the kept opponent again writes it to player 2's side and tints the row, even if the
  // player presses nothing.
  Choose(Picked());
}

// The practice dummy never fights back, while a quick match pays by the opponent's health
// alone: it would be free gold, so it is not offered.
std::vector<ControllerKind> ComputerStrength::Offered() {
  std::vector<ControllerKind> kinds = ComputerKinds();
  std::erase(kinds, ControllerKind::emptyController);
  return kinds;
}

bool ComputerStrength::IsOffered(ControllerKind kind) { return std::ranges::count(Offered(), kind) > 0; }

ControllerKind ComputerStrength::Picked() const {
  const ControllerKind kept = eng::Service<FightSetup>::Get().quickMatchOpponent;
  // A stored kind that is not on offer, such as emptyController, falls back to
  // advancedAIController.
  return IsOffered(kept) ? kept : ControllerKind::advancedAIController;
}

void ComputerStrength::Pick(const std::string& className) {
  const std::optional<ControllerKind> kind = ControllerKindNamed(className);
  if (kind && IsOffered(*kind)) Choose(*kind);
}

// Written into the fight set-up at once: the set-up record leaves player 2's controller alone.
void ComputerStrength::Choose(ControllerKind kind) {
  FightSetup& setup = eng::Service<FightSetup>::Get();
  setup.quickMatchOpponent = kind;
  setup.sides[1].controller = kind;
  ShowPicked();
}

void ComputerStrength::ShowPicked() {
  const ControllerKind picked = Picked();
  for (std::size_t i = 0; i < buttons_.size(); ++i)
    if (buttons_[i]) buttons_[i]->normalColor = kinds_[i] == picked ? eng::Color{1, 1, 1, 1} : otherColour;
}

void ComputerStrength::Reflect(eng::Fields& f) {
  f("buttonTemplate", buttonTemplate);
  f("choices", choices);
  f("otherColour", otherColour);
  f.Action("Pick", &ComputerStrength::Pick);
}
