#include "menus/GameOverTopBar.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Services.h"
#include "match/FightResult.h"
#include "progression/Wallet.h"

TB_REGISTER_COMPONENT(GameOverTopBar);

// The match end has already added the rewards to the balances.
void GameOverTopBar::Start() {
  TopBar::Start();
  const GameOverPackage& package = eng::Service<FightResult>::Get().gameOverPackage;
  if (!package.won) return;
  const Wallet& wallet = eng::Service<Wallet>::Get();
  Animate(wallet.gold - package.gold, wallet.silver - package.silver);
}
