/*
 * Picks one of five result strings, puts it on the banner's text and raises that text's alpha from
 * 0 to 1. SetText does not touch the fade; Start hides the text, and Update then counts timer up
 * until the component switches itself off.
 */
#include "match/GameOverText.h"

#include "engine/core/Check.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

TB_REGISTER_COMPONENT(GameOverText);

std::string GameOverText::SetText(bool p1Won, bool p2Won, bool p1IsAI, bool p2IsAI) {
  const std::string& chosen = Choose(p1Won, p2Won, p1IsAI, p2IsAI);
  if (text) text->text = chosen;
  return chosen;
}

// Against the computer the banner speaks to the human player; otherwise it names the winner.
const std::string& GameOverText::Choose(bool p1Won, bool p2Won, bool p1IsAI, bool p2IsAI) const {
  // Equal flags mean a tie, both false as well as both true; past this line exactly one side has
  // won.
  if (p1Won == p2Won) return tie;
  bool humanAgainstComputer = !p1IsAI && p2IsAI;
  if (humanAgainstComputer) return p1Won ? youWin : youLose;
  return p1Won ? p1Wins : p2Wins;
}

void GameOverText::Start() {
  if (!TB_CHECK(text, "GameOverText on \"" + gameObject().name + "\" has no text")) {
    SetEnabled(false);
    return;
  }
  SetAlpha(0);
}

void GameOverText::Update() {
  timer += eng::Time::DeltaTime();
  if (timer / appearTime >= 1) {
    SetAlpha(1);
    timer = 0;
    SetEnabled(false);
    return;
  }
  // With appearTime 2 and timer 0.5 the alpha is 0.25.
  SetAlpha(timer / appearTime);
}

void GameOverText::SetAlpha(float alpha) { text->color.a = alpha; }

void GameOverText::Reflect(eng::Fields& f) {
  f("text", text);
  f("youWin", youWin);
  f("youLose", youLose);
  f("p1Wins", p1Wins);
  f("p2Wins", p2Wins);
  f("tie", tie);
  f("appearTime", appearTime).Unit("s").AtLeast(0);
  f.State("timer", timer);
}
