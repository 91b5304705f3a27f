/*
 * Carries the tutorial flag between the save record and a toggle: Start reads it, and the Toggle
 * action registered in Reflect writes it.
 */
#include "menus/ToggleTutorial.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Services.h"
#include "engine/ui/Toggle.h"
#include "progression/SaveGame.h"

TB_REGISTER_COMPONENT(ToggleTutorial);

void ToggleTutorial::Start() {
  SetEnabled(false);
  if (toggle) toggle->SetIsOn(eng::Service<SaveGame>::Get().tutorial, false);
}

void ToggleTutorial::Toggle(bool tutorialOn) {
  SaveGame& save = eng::Service<SaveGame>::Get();
  // Set before SaveExt, which is handed no value of its own.
  save.tutorial = tutorialOn;
  save.SaveExt();
}

void ToggleTutorial::Reflect(eng::Fields& f) {
  f("toggle", toggle);
  f.Action("Toggle", &ToggleTutorial::Toggle);
}
