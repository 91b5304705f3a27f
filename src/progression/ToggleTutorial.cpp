/*
 * Writes the tutorial switch into the save and calls SaveExt at once; when RequireInstance yields
 * null, nothing changes.
 */
#include "progression/ToggleTutorial.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "progression/SaveGame.h"

TB_REGISTER_COMPONENT(ToggleTutorial);

void ToggleTutorial::Toggle(bool tutorialOn) {
  SaveGame* save = SaveGame::RequireInstance("switch the tutorial");
  if (!save) return;
  save->tutorial = tutorialOn;
  save->SaveExt();
}

void ToggleTutorial::Reflect(eng::Fields& f) { f.Action("Toggle", &ToggleTutorial::Toggle); }
