#include "menus/GameOverTopBar.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Services.h"
#include "match/GameState.h"

TB_REGISTER_COMPONENT(GameOverTopBar);

// The match end has already added the rewards to the balances.
void GameOverTopBar::Start() {
  TopBar::Start();
  const GameState& state = eng::Service<GameState>::Get();
  const GameOverPackage& package = state.gameOverPackage;
  if (!package.won) return;
  Animate(state.gold - package.gold, state.silver - package.silver);
}
