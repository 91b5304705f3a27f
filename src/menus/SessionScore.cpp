/*
 * Fills the text on the same object once, in Start, from the shared fight set-up and the last
 * result, then needs no updates.
 */
#include "menus/SessionScore.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Services.h"
#include "engine/ui/Text.h"
#include "match/FightResult.h"
#include "match/FightSetup.h"
#include "match/GameControl.h"

TB_REGISTER_COMPONENT(SessionScore);

std::string SessionScore::Line(const FightSetup& setup, const FightResult& result) {
  // Start still assigns the empty string, which clears placeholder text. Wins of 3 and 1 read
  // "Player 1   3 : 1   Player 2".
  if (!GameControl::IsVersus(setup.sides[0].controller, setup.sides[1].controller)) return {};
  return "Player 1   " + std::to_string(result.p1SessionWins) + " : " + std::to_string(result.p2SessionWins) +
         "   Player 2";
}

void SessionScore::Start() {
  SetEnabled(false);
  if (auto* text = GetComponent<eng::Text>())
    text->text = Line(eng::Service<FightSetup>::Get(), eng::Service<FightResult>::Get());
}
