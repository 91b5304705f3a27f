/*
 * Copies the chosen controller kind and reaction time into the shared game state as player 2's
 * settings.
 */
#include "ai/ComputerOpponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "match/GameState.h"

TB_REGISTER_COMPONENT(ComputerOpponent);

void ComputerOpponent::Choose() {
  GameState* state = GameState::Instance();
  // Without a game state the choice is dropped, not kept for later.
  if (!state) return;
  state->p2Controller = controller;
  state->p2AIReactionTime = reactionTime;
}

void ComputerOpponent::Reflect(eng::Fields& f) {
  f.Enum("controller", controller, TB_CONTROLLER_KIND_NAMES);
  f("reactionTime", reactionTime);
  f.Action("Choose", &ComputerOpponent::Choose);
}
