#include "menus/GameOverTopBar.h"

#include "engine/core/ComponentRegistry.h"
#include "match/GameState.h"

TB_REGISTER_COMPONENT(GameOverTopBar);

// The match end has already added the rewards to the balances.
void GameOverTopBar::Start() {
  TopBar::Start();
  const GameState* state = GameState::Instance();
  if (!state || !state->gameOverPackage.won) return;
  const GameOverPackage& package = state->gameOverPackage;
  Animate(state->gold - package.gold, state->silver - package.silver);
}
