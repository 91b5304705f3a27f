#include "progression/TutorialObject.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Services.h"
#include "progression/SaveGame.h"

TB_REGISTER_COMPONENT(TutorialObject);

void TutorialObject::Start() {
  SetEnabled(false);
  if (!eng::Service<SaveGame>().tutorial) eng::Destroy(&gameObject());
}
