/*
 * Fetches the active level's loss dialogue, has it dressed with both the enemy suit the level
 * lists and the suit side 1 wears in the set-up, and hands the result to SetDialogue.
 */
#include "menus/LossDialogueCard.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Services.h"
#include "match/FightSetup.h"
#include "progression/LevelManager.h"
#include "progression/LevelMetadataManager.h"

TB_REGISTER_COMPONENT(LossDialogueCard);

void LossDialogueCard::Start() {
  SetEnabled(false);
  const FightSetup& state = eng::Service<FightSetup>::Get();
  const int listed = eng::Service<LevelManager>::Get().GetLevelFromID(state.activeLevel).enemySuitID;
  SetDialogue(eng::Service<LevelMetadataManager>::Get()
                  .GetMetadata(state.activeLevel)
                  .lossDialogue.Dressed(listed, state.sides[1].suitId));
}
