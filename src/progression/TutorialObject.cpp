/*
 * At start, destroys the game object it sits on if the save's tutorial flag is off.
 */
#include "progression/TutorialObject.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Services.h"
#include "engine/runtime/Engine.h"
#include "progression/SaveGame.h"

TB_REGISTER_COMPONENT(TutorialObject);

void TutorialObject::Start() {
  SetEnabled(false);
  if (!eng::Service<SaveGame>::Get().tutorial) eng::Destroy(&gameObject());
}
