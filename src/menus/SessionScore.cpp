#include "menus/SessionScore.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Services.h"
#include "engine/ui/Text.h"
#include "match/GameControl.h"
#include "match/GameState.h"

TB_REGISTER_COMPONENT(SessionScore);

std::string SessionScore::Line(const GameState& state) {
  if (!GameControl::IsVersus(state.sides[0].controller, state.sides[1].controller)) return {};
  return "Player 1   " + std::to_string(state.p1SessionWins) + " : " + std::to_string(state.p2SessionWins) +
         "   Player 2";
}

void SessionScore::Start() {
  SetEnabled(false);
  if (auto* text = GetComponent<eng::Text>()) text->text = Line(eng::Service<GameState>::Get());
}
