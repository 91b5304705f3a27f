/*
 * Copies the result package's display text into the title once at start; with no text to write to,
 * it does nothing.
 */
#include "menus/GameOverTitle.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Services.h"
#include "engine/ui/Text.h"
#include "match/FightResult.h"

TB_REGISTER_COMPONENT(GameOverTitle);

void GameOverTitle::Start() {
  SetEnabled(false);
  if (!text) text = GetComponent<eng::Text>();
  if (text) text->text = eng::Service<FightResult>::Get().gameOverPackage.displayText;
}

void GameOverTitle::Reflect(eng::Fields& f) { f("text", text); }
