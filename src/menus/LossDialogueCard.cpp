/*
 * Looks up the active level's metadata once at start and passes its defeat line to the inherited
 * SetDialogue, or does nothing when either manager is absent.
 */
#include "menus/LossDialogueCard.h"

#include "engine/core/ComponentRegistry.h"
#include "match/GameState.h"
#include "progression/LevelMetadataManager.h"

TB_REGISTER_COMPONENT(LossDialogueCard);

void LossDialogueCard::Start() {
  SetEnabled(false);
  const GameState* state = GameState::Instance();
  const LevelMetadataManager* metadata = LevelMetadataManager::Instance();
  if (state && metadata) SetDialogue(metadata->GetMetadata(state->activeLevel).lossDialogue);
}
