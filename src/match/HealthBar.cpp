#include "match/HealthBar.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "match/ProgressBar.h"

TB_REGISTER_COMPONENT(HealthBar);

void HealthBar::SetPercentage(float value) { percentage = eng::Clamp01(value); }

void HealthBar::SetPlayerHealth(float healthPercentage) {
  // The branch follows what the bar shows now, so it switches once the bar is below 0.3 and
  // switches back only when the lower mapping itself reaches 0.3.
  if (percentage >= LOW_SHOWN) SetPercentage(healthPercentage * 1.142857f - 0.142857f);
  else SetPercentage(healthPercentage * 0.666667f);
}

void HealthBar::Update() { ProgressBar::ShowFill(transform(), percentage); }

void HealthBar::Reflect(eng::Fields& f) { f.State("percentage", percentage); }
