/*
 * Turns a level id and the save's two progress numbers into a button's state. IsLocked and
 * ProgressOf work on plain numbers, and Start uses them to add a padlock or a badge. LoadLevel
 * then passes the id to the briefing through FightSetup, so levelID must be set before Start runs.
 */
#include "menus/LevelSelectButton.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match/FightSetup.h"
#include "progression/SaveGame.h"

TB_REGISTER_COMPONENT(LevelSelectButton);

bool LevelSelectButton::IsLocked(int levelID, int cleared, int hardcoreCleared) {
  // Written so that no sum passes the int's limits, whatever a save holds.
  if (levelID >= 1) return levelID - 1 > cleared;
  // Hardcore progress runs downwards: with -2 cleared, -3 gives -2 < -2 and is open, while -4
  // gives -3 < -2 and is locked. Level -1 is open from 0.
  if (levelID < 0) return levelID + 1 < hardcoreCleared;
  return false;
}

LevelSelectButton::Progress LevelSelectButton::ProgressOf(int levelID, int cleared, int hardcoreCleared) {
  // The lock is ruled out first, so an uncleared level below is the next one. With 4 cleared,
  // level 4 is cleared, 5 is next and 6 is locked.
  if (IsLocked(levelID, cleared, hardcoreCleared)) return Progress::locked;
  if (levelID >= 1) return levelID <= cleared ? Progress::cleared : Progress::next;
  if (levelID < 0) return levelID >= hardcoreCleared && hardcoreCleared < 0 ? Progress::cleared : Progress::next;
  // Only id 0, which is in neither chain, gets here; Start gives it no badge.
  return Progress::open;
}

void LevelSelectButton::Start() {
  SetEnabled(false);
  const SaveGame& save = eng::Service<SaveGame>::Get();
  switch (ProgressOf(levelID, save.currentLevel, save.currentHardcoreLevel)) {
    case Progress::locked: Lock(); break;
    case Progress::next: eng::Instantiate(nextImage, &gameObject()); break;
    case Progress::cleared: eng::Instantiate(clearedImage, &gameObject()); break;
    case Progress::open: break;
  }
  // A normal level also tells that its hardcore replay is beaten.
  if (levelID >= 1 && ProgressOf(-levelID, save.currentLevel, save.currentHardcoreLevel) == Progress::cleared)
    eng::Instantiate(hardcoreClearedImage, &gameObject());
}

// The number stays readable, dimmed, beside the padlock.
void LevelSelectButton::Lock() {
  if (eng::GameObject* label = gameObject().FindChild("Label"))
    if (auto* text = label->GetComponent<eng::Text>()) text->color.a = LOCKED_LABEL_ALPHA;
  eng::Instantiate(lockedImage, &gameObject());
  // This is what keeps a locked level closed, as LoadLevel loads its id without testing the lock.
  if (auto* button = GetComponent<eng::Button>()) button->interactable = false;
}

void LevelSelectButton::LoadLevel() {
  if (sound) sound->Play();
  // Set before the scene loads, because the briefing reads activeLevel in its Start.
  eng::Service<FightSetup>::Get().activeLevel = levelID;
  eng::LoadScene(levelMenu);
}

void LevelSelectButton::Reflect(eng::Fields& f) {
  f("levelID", levelID);
  f("levelMenu", levelMenu);
  f("lockedImage", lockedImage);
  f("clearedImage", clearedImage);
  f("hardcoreClearedImage", hardcoreClearedImage);
  f("nextImage", nextImage);
  f("sound", sound);
  f.Action("LoadLevel", &LevelSelectButton::LoadLevel);
}
