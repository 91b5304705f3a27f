#include "menus/LossDialogueCard.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Services.h"
#include "match/GameState.h"
#include "progression/LevelManager.h"
#include "progression/LevelMetadataManager.h"

TB_REGISTER_COMPONENT(LossDialogueCard);

void LossDialogueCard::Start() {
  SetEnabled(false);
  const GameState& state = eng::Service<GameState>::Get();
  const int listed = eng::Service<LevelManager>::Get().GetLevelFromID(state.activeLevel).enemySuitID;
  SetDialogue(eng::Service<LevelMetadataManager>::Get()
                  .GetMetadata(state.activeLevel)
                  .lossDialogue.Dressed(listed, state.sides[1].suitId));
}
