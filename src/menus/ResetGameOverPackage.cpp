/*
 * Assigns a newly built package, so every field returns to its default together; without a game
 * state nothing happens.
 */
#include "menus/ResetGameOverPackage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "match/GameState.h"

TB_REGISTER_COMPONENT(ResetGameOverPackage);

void ResetGameOverPackage::Reset() {
  if (GameState* state = GameState::Instance()) state->gameOverPackage = GameOverPackage{};
}

void ResetGameOverPackage::Reflect(eng::Fields& f) { f.Action("Reset", &ResetGameOverPackage::Reset); }
