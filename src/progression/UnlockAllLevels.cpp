/*
 * Overwrites both progress values in the shared save in memory, then loads the given scene.
 */
#include "progression/UnlockAllLevels.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Services.h"
#include "engine/runtime/Engine.h"
#include "progression/SaveGame.h"

TB_REGISTER_COMPONENT(UnlockAllLevels);

void UnlockAllLevels::Reflect(eng::Fields& f) {
  f("homeString", homeString);
  f("maxLevel", maxLevel);
  f("maxHardcoreLevel", maxHardcoreLevel);
  f.Action("Unlock", static_cast<void (UnlockAllLevels::*)()>(&UnlockAllLevels::Unlock));
}

void UnlockAllLevels::Start() { SetEnabled(false); }

void UnlockAllLevels::Unlock(int level, int hardcoreLevel, const std::string& homeScene) {
  SaveGame& save = eng::Service<SaveGame>::Get();
  // Plain assignment can also lower progress: with the default maxLevel, a save at level 60 ends
  // at 50.
  save.currentLevel = level;
  save.currentHardcoreLevel = hardcoreLevel;
  eng::LoadScene(homeScene);
}
