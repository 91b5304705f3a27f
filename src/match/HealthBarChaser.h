#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ProgressBar.h"

class HealthBar;

/// The trailing "damage" bar behind a health bar: it holds while the combo timer bar it
/// watches is full, then slides down to just below the health bar; it jumps up at once when
/// health rises.
class HealthBarChaser : public eng::Component, public eng::ProgressBar::IProgressionable {
  TB_COMPONENT(HealthBarChaser)
 public:
  eng::Ref<eng::ProgressBar> progressBar;  ///< the trailing bar this drives
  eng::Ref<HealthBar> healthBar;           ///< the bar it follows; Start requires it
  eng::Ref<eng::ProgressBar> comboBar;     ///< the combo timer bar it watches
  float speed = 0.2f;                      ///< how fast it slides down, bars per second (1/s)

  float Percentage() const override { return percentage; }

  void Start() override;
  void Update() override;
  void Reflect(eng::Fields& f) override;

 private:
  // Fractions of the bar: how far below the health bar the trail stops, how far below it a
  // rise of health puts the trail at once, and from what fill on the combo bar counts as full.
  static constexpr float TRAIL_GAP = 0.0025f;
  static constexpr float CATCH_UP_GAP = 0.005f;
  static constexpr float COMBO_BAR_FULL = 0.99f;

  float percentage = 1;
};
