#include "progression/TutorialObject.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/runtime/Engine.h"
#include "progression/SaveGame.h"

TB_REGISTER_COMPONENT(TutorialObject);

void TutorialObject::Start() {
  SetEnabled(false);
  const SaveGame* save = SaveGame::Instance();
  if (save && !save->tutorial) eng::Destroy(&gameObject());
}
