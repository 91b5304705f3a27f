/*
 * Moves a trailing fraction after the health bar's shown fraction, not after the health itself.
 * Start offers this object to progressBar, and Update changes the percentage it reports.
 */
#include "match/HealthBarChaser.h"

#include <algorithm>

#include "engine/core/Check.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "match/HealthBar.h"

TB_REGISTER_COMPONENT(HealthBarChaser);

void HealthBarChaser::Start() {
  if (!TB_CHECK(healthBar, "HealthBarChaser on \"" + gameObject().name + "\" follows no health bar")) {
    // Update uses healthBar without a test, so it must not run without one.
    SetEnabled(false);
    return;
  }
  if (progressBar) progressBar->Bind(*this);
}

// The trail only shows: nothing in a fight reads it.
void HealthBarChaser::Update() {
  if (Unseen(Hook::update)) return;
  float health = healthBar->Percentage();
  bool comboBarFull = comboBar && comboBar->Percentage() > COMBO_BAR_FULL;
  // The step is capped at the distance left, so the trail lands on its floor: at health 0.5 it
  // stops at 0.4975. The jump starts only below 0.495, so a resting trail stays put.
  if (!comboBarFull && percentage > health - TRAIL_GAP)
    percentage -= std::min(eng::Time::DeltaTime() * speed, percentage - (health - TRAIL_GAP));
  else if (percentage < health - CATCH_UP_GAP) percentage = health - CATCH_UP_GAP;
}

void HealthBarChaser::Reflect(eng::Fields& f) {
  f("progressBar", progressBar);
  f("healthBar", healthBar);
  f("comboBar", comboBar);
  f("speed", speed).Unit("1/s").AtLeast(0);
  f.State("percentage", percentage);
}
