/*
 * Connects the upgrade button's two outcomes to their feedback, once, in Start; after that only
 * the button's signals drive it.
 */
#include "menus/UpgradeFeedback.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "menus/Refusal.h"
#include "menus/TopBar.h"
#include "progression/UpgradeButton.h"

TB_REGISTER_COMPONENT(UpgradeFeedback);

void UpgradeFeedback::Reflect(eng::Fields& f) {
  f("upgradeButton", upgradeButton);
  f("refusal", refusal);
  f("price", price);
  f("topBar", topBar);
  f("notEnoughString", notEnoughString);
}

void UpgradeFeedback::Start() {
  SetEnabled(false);
  if (!upgradeButton) return;
  if (!topBar) topBar = eng::FindObjectOfType<TopBar>();
  // The signal brings the balances from before the purchase. TopBar::Animate counts from them to
  // the wallet's current ones, so 500 silver before and 300 now runs downwards.
  upgradeButton->bought.Connect(*this, [this](int goldBefore, int silverBefore) {
    if (topBar) topBar->Animate(goldBefore, silverBefore);
  });
  upgradeButton->refused.Connect(*this, [this] {
    if (refusal) refusal->Refuse(notEnoughString, price.Get());
  });
}
