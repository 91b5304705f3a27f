/*
 * Counts hits that land within a running window and turns the count into a damage factor, a count
 * label and a floating label. OnWeaponHit refills the timer and raises the count; Update drains
 * the timer and clears the count once it runs out. Start works out the window that each hit loads,
 * so it has to run before the first hit.
 */
#include "match/ComboCounter.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/runtime/Engine.h"
#include "fighter/DamageMultiplier.h"
#include "fighter/Ninja.h"
#include "match/ComboDisplayScript.h"
#include "match/ComboText.h"
#include "match/FightSetup.h"
#include "match/GameControl.h"

TB_REGISTER_COMPONENT(ComboCounter);

namespace {

constexpr int TABLE_LAST = static_cast<int>(ComboCounter::multipliers.size()) - 1;
constexpr eng::Color NO_COMBO_COLOUR{1, 1, 1, 1};

/// The label colour for a combo count; white when the fight set-up has none for it.
eng::Color ComboColour(int combo) {
  const std::vector<eng::Color>& colours = eng::Service<FightSetup>::Get().comboColours;
  // Indexed by the count with the current hit included, hence one slot more than the factor table:
  // counts of 5 and above share index 5.
  size_t index = static_cast<size_t>(std::clamp(combo, 0, TABLE_LAST + 1));
  return index < colours.size() ? colours[index] : NO_COMBO_COLOUR;
}

}  // namespace

void ComboCounter::Start() {
  if (!ninja) ninja = GetComponent<Ninja>();
  if (comboDisplayScript.Empty())
    if (GameControl* match = eng::Service<GameControl>::Find()) comboDisplayScript = match->comboLabel;
  trueComboTime = comboTime + (ninja ? ninja->hurtTime + ninja->invincibleTime : 0);
  seen = eng::Seen();
  BindBar();
}

// The match may hand over the bar after the first frame (a replaced fighter), so check each frame.
void ComboCounter::BindBar() {
  if (boundBar == progressBar) return;
  boundBar = progressBar;
  if (progressBar) progressBar->Bind(*this);
}

eng::GameObject* ComboCounter::OnWeaponHit() {
  int earlierHits = combo;
  timer = trueComboTime;
  combo = earlierHits + 1;
  // Indexed by the hits before this one: the first hit gets 1, the second 1.1, and the fifth and
  // later ones 1.5.
  float multiplier = multipliers[std::clamp(earlierHits, 0, TABLE_LAST)];
  if (ninja) ninja->AddDamageMultiplier(DamageMultiplier(multiplier, MULTIPLIER_ID));
  if (comboText) comboText->ChangeComboNumber(combo);
  // The count and factor are already updated here, so an unseen match loses only the label.
  if (combo < 2 || !seen) return nullptr;
  return ShowComboLabel(multiplier);
}

eng::GameObject* ComboCounter::ShowComboLabel(float multiplier) {
  eng::GameObject* label = eng::Instantiate(comboDisplayScript);
  auto* script = label ? label->GetComponent<ComboDisplayScript>() : nullptr;
  if (script) script->SetTextAndColour(combo, multiplier, ComboColour(combo));
  return label;
}

void ComboCounter::Update() {
  BindBar();
  timer -= eng::Time::DeltaTime();
  if (timer > 0) return;
  // Held at 0 so that Percentage never reads negative while no combo runs.
  timer = 0;
  combo = 0;
  if (comboText) comboText->ResetComboNumber(0);
}

void ComboCounter::Reflect(eng::Fields& f) {
  f("ninja", ninja);
  f("progressBar", progressBar);
  f("comboText", comboText);
  f("comboDisplayScript", comboDisplayScript);
  f("comboTime", comboTime).Unit("s").AtLeast(0);
  f.State("trueComboTime", trueComboTime);
  f.State("timer", timer);
  f.State("combo", combo);
}
