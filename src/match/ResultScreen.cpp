/*
 * Shows the result text of the fight recorded in GameState, then waits for a button. Retry and
 * Home both leave by loading a scene.
 */
#include "match/ResultScreen.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/ui/Text.h"
#include "match/GameState.h"

TB_REGISTER_COMPONENT(ResultScreen);

namespace {
constexpr const char* HOME_SCENE = "Home";
}

void ResultScreen::Start() {
  SetEnabled(false);
  const GameState* state = GameState::Instance();
  if (title && state) title->text = state->gameOverPackage.displayText;
}

// Without a fight behind it (the screen opened directly) a retry leads home.
void ResultScreen::Retry() {
  const GameState* state = GameState::Instance();
  // An empty sceneName counts as no fight, just like a missing GameState, so LoadScene gets the
  // home scene instead of an empty name.
  bool known = state && !state->gameOverPackage.sceneName.empty();
  eng::LoadScene(known ? state->gameOverPackage.sceneName : HOME_SCENE);
}

void ResultScreen::Home() { eng::LoadScene(HOME_SCENE); }

void ResultScreen::Reflect(eng::Fields& f) {
  f("title", title);
  f.Action("Retry", &ResultScreen::Retry);
  f.Action("Home", &ResultScreen::Home);
}
