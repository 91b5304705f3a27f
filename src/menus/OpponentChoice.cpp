/*
 * Writes the controllers of both sides into the shared FightSetup, where the quick match's go
 * button later reads them to tell a versus fight.
 */
#include "menus/OpponentChoice.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Services.h"
#include "match/FightSetup.h"

TB_REGISTER_COMPONENT(OpponentChoice);

void OpponentChoice::Choose() {
  FightSetup* state = &eng::Service<FightSetup>::Get();
  state->sides[0].controller = ControllerKind::p1NinjaController;
  state->sides[1].controller = p2Controller;
  // Zero or less keeps the reaction time already in the set-up.
  if (p2AIReactionTime > 0) state->sides[1].aiReactionTime = p2AIReactionTime;
}

void OpponentChoice::Reflect(eng::Fields& f) {
  f.Enum("p2Controller", p2Controller, TB_CONTROLLER_KIND_NAMES);
  f("p2AIReactionTime", p2AIReactionTime);
  f.Action("Choose", &OpponentChoice::Choose);
}
