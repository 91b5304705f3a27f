#include "menus/LossDialogueCard.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Services.h"
#include "match/GameState.h"
#include "progression/LevelMetadataManager.h"

TB_REGISTER_COMPONENT(LossDialogueCard);

void LossDialogueCard::Start() {
  SetEnabled(false);
  SetDialogue(
      eng::Service<LevelMetadataManager>::Get().GetMetadata(eng::Service<GameState>::Get().activeLevel).lossDialogue);
}
