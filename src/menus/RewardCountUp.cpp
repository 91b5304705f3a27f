/*
 * Connects the reward manager's granted signal to the currency bar, passing on the gold and silver
 * amounts the signal carries. Without a manager it does nothing.
 */
#include "menus/RewardCountUp.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/runtime/Engine.h"
#include "menus/TopBar.h"
#include "progression/RewardManager.h"

TB_REGISTER_COMPONENT(RewardCountUp);

void RewardCountUp::Reflect(eng::Fields& f) {
  f("manager", manager);
  f("topBar", topBar);
}

void RewardCountUp::Start() {
  SetEnabled(false);
  if (!manager) return;
  if (!topBar) topBar = eng::FindObjectOfType<TopBar>();  // the scene's own bar
  manager->granted.Connect(*this, [this](int originalGold, int originalSilver) {
    // Checked at each grant, since the search at start may have found no bar.
    if (topBar) topBar->Animate(originalGold, originalSilver);
  });
}
