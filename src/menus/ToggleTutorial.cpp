/*
 * Keeps a toggle and the saved tutorial flag in step: Start reads the flag, Toggle writes it.
 */
#include "menus/ToggleTutorial.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/Toggle.h"
#include "progression/SaveGame.h"

TB_REGISTER_COMPONENT(ToggleTutorial);

void ToggleTutorial::Start() {
  SetEnabled(false);
  if (const SaveGame* save = SaveGame::Instance(); save && toggle) toggle->SetIsOn(save->tutorial, false);
}

void ToggleTutorial::Toggle(bool tutorialOn) {
  SaveGame* save = SaveGame::RequireInstance("save the tutorial switch");
  if (!save) return;
  // The flag is set before the save is written; without a save nothing changes.
  save->tutorial = tutorialOn;
  save->SaveExt();
}

void ToggleTutorial::Reflect(eng::Fields& f) {
  f("toggle", toggle);
  f.Action("Toggle", &ToggleTutorial::Toggle);
}
