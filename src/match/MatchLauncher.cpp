/*
 * Fills the game state for a fight started from the home menu, then loads the arena. Both ways in
 * share Launch and differ only in who controls player 2.
 */
#include "match/MatchLauncher.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "match/GameState.h"

TB_REGISTER_COMPONENT(MatchLauncher);

void MatchLauncher::TwoPlayers() { Launch(true); }
void MatchLauncher::Practice() { Launch(false); }

// Player 2 wears the second suit so the two fighters are told apart at a glance.
void MatchLauncher::Launch(bool twoPlayers) {
  GameState* state = GameState::Instance();
  if (!state) return;
  state->gameOverPackage = GameOverPackage{};
  // Must follow the reset above, because a fresh package holds weapon 0 and only a negative id
  // means none.
  state->gameOverPackage.weapon = -1;  // practice fights award nothing
  state->p1Controller = ControllerKind::p1NinjaController;
  state->p2Controller = twoPlayers ? ControllerKind::p2NinjaController : ControllerKind::emptyController;
  state->p1SuitId = state->equippedSuitID;
  // Equipped suit 1 gives player 2 suit 0; any other, such as 0 or 5, gives suit 1, so the ids
  // always differ.
  state->p2SuitId = state->equippedSuitID == 1 ? 0 : 1;
  state->p1WeaponId = state->equippedWeaponID;
  state->activeLevel = 0;
  eng::LoadScene(fightScene);
}

void MatchLauncher::Reflect(eng::Fields& f) {
  f("fightScene", fightScene);
  f.Action("TwoPlayers", &MatchLauncher::TwoPlayers);
  f.Action("Practice", &MatchLauncher::Practice);
}
