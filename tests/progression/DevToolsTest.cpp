/*
 * Checks the developer scene's unlock buttons against the shipped game, both in the live save and
 * after a restart. A test opens the scene, presses buttons by name, then reads either the running
 * save or the stored preferences. Weapon and suit unlocks reach the store by themselves, while
 * level unlocks stay in memory until Save() is called.
 */
#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "engine/ui/Button.h"
#include "progression/UnlockAll.h"
#include "progression/UnlockAllLevels.h"

namespace test {
namespace {

class DevToolsTest : public ProgressionFixture {
 protected:
  void OpenDevTools() {
    StartShippedGame();
    engine->LoadSceneNow("DevTools");
    Frames(1);
  }
  /// Clicks a button of the developer scene, whose tools then reload it instead of going Home.
  void Press(const std::string& button) {
    // Set before each click, since the click reloads the scene and with it these components.
    eng::FindObjectOfType<UnlockAll>()->homeString = "DevTools";
    eng::FindObjectOfType<UnlockAllLevels>()->homeString = "DevTools";
    eng::GameObject* object = eng::Find("Canvas/" + button);
    ASSERT_NE(object, nullptr) << button;
    object->GetComponent<eng::Button>()->Click();
    Frames(1);
    EXPECT_FALSE(engine->FatalDataError()) << *engine->FatalDataError();
    EXPECT_EQ(engine->ActiveSceneName(), "DevTools");
  }
};

TEST_F(DevToolsTest, UnlockingWeaponsAndSuitsIsSaved) {
  OpenDevTools();
  Press("Unlock Weapons");
  Press("Unlock Suits");
  // Closes the engine first, so the checks below read what was stored and not what the game held
  // in memory.
  engine.reset();
  eng::Prefs store;
  ASSERT_TRUE(store.Open(dataDir));
  for (int id = 0; id <= 45; ++id) EXPECT_EQ(store.GetInt("W" + std::to_string(id) + "L"), 1) << id;
  for (int id = 0; id <= 14; ++id) EXPECT_EQ(store.GetInt("S" + std::to_string(id) + "O"), 1) << id;
  EXPECT_FALSE(store.HasKey("S15O"));
}

TEST_F(DevToolsTest, UnlockingWeaponsKeepsHigherLevels) {
  // Written before the game starts, so that loading picks up level 12 and the unlock meets a
  // weapon already above level 1.
  Store().SetInt("W3L", 12);
  OpenDevTools();
  Press("Unlock Weapons");
  EXPECT_EQ(Save().GetWeaponSave(3).level, 12);
  EXPECT_EQ(Save().GetWeaponSave(4).level, 1);
}

TEST_F(DevToolsTest, UnlockedLevelsWaitForTheNextSave) {
  OpenDevTools();
  Press("Unlock Levels");
  EXPECT_EQ(Save().currentLevel, 50);
  EXPECT_EQ(Save().currentHardcoreLevel, -50);
  EXPECT_TRUE(Save().HardcoreUnlocked());
  StartPersistentEngine();
  StartShippedGame();
  EXPECT_EQ(Save().currentLevel, 0) << "a restart without a save loses them";

  UnlockAllLevels::Unlock(50, -50, "DevTools");
  Save().Save();
  StartPersistentEngine();
  StartShippedGame();
  EXPECT_EQ(Save().currentLevel, 50);
  EXPECT_EQ(Save().currentHardcoreLevel, -50);
}

}  // namespace
}  // namespace test
