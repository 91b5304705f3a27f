#include "match/HealthBar.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/ProgressBar.h"

TB_REGISTER_COMPONENT(HealthBar);

namespace {

// While the bar shows at least LOW_SHOWN, it maps health so that full health fills it and an
// eighth of it would empty it (8/7 h - 1/7): the first hits look large. Below, it shows two
// thirds of the health, so the last hits still move it.
constexpr float HIGH_SLOPE = 1.142857f;   // 8/7
constexpr float HIGH_OFFSET = 0.142857f;  // 1/7
constexpr float LOW_SLOPE = 0.666667f;    // 2/3

}  // namespace

void HealthBar::SetPercentage(float value) { percentage = eng::Clamp01(value); }

void HealthBar::SetPlayerHealth(float healthPercentage) {
  // The branch follows what the bar shows now, so it switches once the bar is below 0.3 and
  // switches back only when the lower mapping itself reaches 0.3.
  if (percentage >= LOW_SHOWN) SetPercentage(healthPercentage * HIGH_SLOPE - HIGH_OFFSET);
  else SetPercentage(healthPercentage * LOW_SLOPE);
}

void HealthBar::Update() {
  if (Unseen(Hook::update)) return;
  eng::ProgressBar::ShowFill(transform(), percentage);
}

void HealthBar::Reflect(eng::Fields& f) { f.State("percentage", percentage); }
