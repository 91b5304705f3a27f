#include "menus/OpponentChoice.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Services.h"
#include "match/GameState.h"

TB_REGISTER_COMPONENT(OpponentChoice);

void OpponentChoice::Choose() {
  GameState* state = &eng::Service<GameState>::Get();
  state->p1Controller = ControllerKind::p1NinjaController;
  state->p2Controller = p2Controller;
  if (p2AIReactionTime > 0) state->p2AIReactionTime = p2AIReactionTime;
}

void OpponentChoice::Reflect(eng::Fields& f) {
  f.Enum("p2Controller", p2Controller, TB_CONTROLLER_KIND_NAMES);
  f("p2AIReactionTime", p2AIReactionTime);
  f.Action("Choose", &OpponentChoice::Choose);
}
