/*
 * Gives computer opponents their decision rhythm. Update gathers frame time and calls the virtual
 * Process when a decision is due; the resulting state is held until something changes it.
 */
#include "ai/BaseAIController.h"

#include "ai/DecisionTiming.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "fighter/Ninja.h"

TB_REGISTER_COMPONENT(BaseAIController);

// A decision made here reaches the fighter at the next frame tick.
void BaseAIController::Update() {
  NinjaController::Update();
  // With a reactionTime of 0.5, 0.49 s gathered and a frame of 0.02 s, Process runs and 0.01 s
  // carries over.
  if (DecisionDue(reactionTimer, reactionTime, eng::Time::DeltaTime())) Process();
}

void BaseAIController::Process() {
  float ownX = 0, opponentX = 0;
  if (Positions(ownX, opponentX)) state = LeanTowards(ownX, opponentX);
}

bool BaseAIController::Positions(float& ownX, float& opponentX) const {
  // On false both outputs keep their old values, so callers must test the result before using
  // them.
  if (!ninjaScript->otherNinja) return false;
  ownX = ninjaScript->transform().Position().x;
  opponentX = ninjaScript->otherNinja->transform().Position().x;
  return true;
}

void BaseAIController::Reflect(eng::Fields& f) {
  NinjaController::Reflect(f);
  f("reactionTime", reactionTime).Unit("s").AtLeast(0);
  f.State("reactionTimer", reactionTimer);
  // The names must stay in the order of the AIState values, 0 to 3.
  f.Enum("state", state, {"none", "left", "right", "jump"}, false);
}
