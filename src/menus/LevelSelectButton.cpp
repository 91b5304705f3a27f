#include "menus/LevelSelectButton.h"

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "match/FightSetup.h"
#include "progression/SaveGame.h"

TB_REGISTER_COMPONENT(LevelSelectButton);

bool LevelSelectButton::IsLocked(int levelID, int cleared, int hardcoreCleared) {
  // Written so that no sum passes the int's limits, whatever a save holds.
  if (levelID >= 1) return levelID - 1 > cleared;
  if (levelID < 0) return levelID + 1 < hardcoreCleared;
  return false;
}

void LevelSelectButton::Start() {
  SetEnabled(false);
  const SaveGame& save = eng::Service<SaveGame>::Get();
  if (!IsLocked(levelID, save.currentLevel, save.currentHardcoreLevel)) return;
  const std::vector<eng::GameObject*> children = gameObject().transform().Children();
  for (eng::GameObject* child : children) eng::Destroy(child);
  eng::Instantiate(lockedImage, &gameObject());
  if (auto* button = GetComponent<eng::Button>()) button->interactable = false;
}

void LevelSelectButton::LoadLevel() {
  if (sound) sound->Play();
  eng::Service<FightSetup>::Get().activeLevel = levelID;
  eng::LoadScene(levelMenu);
}

void LevelSelectButton::Reflect(eng::Fields& f) {
  f("levelID", levelID);
  f("levelMenu", levelMenu);
  f("lockedImage", lockedImage);
  f("sound", sound);
  f.Action("LoadLevel", &LevelSelectButton::LoadLevel);
}
