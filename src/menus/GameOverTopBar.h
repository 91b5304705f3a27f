#pragma once
#include "menus/TopBar.h"

/// The game-over screen's currency bar: after a win it counts up from the balances before the
/// rewards to the balances now; after a loss it shows the balances at once.
class GameOverTopBar : public TopBar {
  TB_COMPONENT(GameOverTopBar)
 public:
  void Start() override;
};
