/*
 * Ends the pause through the match, if one is registered, then destroys the menu; the menu closes
 * even where no match is found.
 */
#include "match/ResumeButton.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Services.h"
#include "engine/runtime/Engine.h"
#include "match/GameControl.h"

TB_REGISTER_COMPONENT(ResumeButton);

void ResumeButton::Resume() {
  if (GameControl* match = eng::Service<GameControl>::Find()) match->ResumeGame();
  if (pauseMenu) eng::Destroy(pauseMenu.Get());
}

void ResumeButton::Reflect(eng::Fields& f) {
  f("pauseMenu", pauseMenu);
  f.Action("Resume", &ResumeButton::Resume);
}
