#pragma once
#include <array>

#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ProgressBar.h"

namespace eng {
class GameObject;
}
class ComboText;
class Ninja;

/// Counts a fighter's hits that follow each other within the combo window and raises the
/// fighter's combo damage factor with each one. The window runs for comboTime after the
/// opponent has recovered from the hit, reckoned with this fighter's own hurt and invincibility
/// times.
class ComboCounter : public eng::Component, public eng::ProgressBar::IProgressionable {
  TB_COMPONENT(ComboCounter)
 public:
  static constexpr char16_t MULTIPLIER_ID = u'c';
  /// Damage factors by the number of earlier hits in the combo.
  static constexpr std::array<float, 5> multipliers{1, 1.1f, 1.25f, 1.4f, 1.5f};

  eng::Ref<Ninja> ninja;                   ///< empty: the fighter on this object
  eng::Ref<eng::ProgressBar> progressBar;  ///< the combo timer bar, set by the match
  eng::Ref<ComboText> comboText;           ///< the combo count label, set by the match
  eng::TemplateRef comboDisplayScript;     ///< floating label; empty: the match's
  float comboTime = 2;                     ///< the window after the opponent's recovery, s

  /// Above 1 while the opponent is still recovering; the bar clamps it.
  float Percentage() const override { return comboTime > 0 ? timer / comboTime : 0; }
  int Combo() const { return combo; }

  /// Counts a hit before its damage is computed; from the second hit of a combo on, returns the
  /// floating label it created (the match moves it to the contact point; none when unseen).
  eng::GameObject* OnWeaponHit();

  void Start() override;
  void Update() override;
  void Reflect(eng::Fields& f) override;

 private:
  void BindBar();
  eng::GameObject* ShowComboLabel(float multiplier);

  float trueComboTime = 0;  // s, comboTime plus the recovery
  float timer = 0;          // s left of the window
  int combo = 0;
  eng::Ref<eng::ProgressBar> boundBar;
  bool seen = true;  // false in a simulated match: no floating labels
};
