/*
 * Drives one upgrade button, wired to two labels and two sounds, against weapon 2 and the silver
 * held in the save. A test writes the weapon's level or the silver directly, lets the button act
 * through Refresh, a first frame or ButtonPress, and then reads back the labels, the sounds, the
 * save and the store. The save is shared state, so the level must be written before the button is
 * asked to show or sell anything.
 */
#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "progression/UpgradeButton.h"

namespace test {
namespace {

class UpgradeButtonTest : public ProgressionFixture {
 protected:
  void SetUp() override {
    ProgressionFixture::SetUp();
    StartGame();
    // The button is given no weapon of its own and works on the equipped one, so this has to be
    // the id that Equipped() reads.
    Funds().equippedWeaponID = 2;
    eng::GameObject* panel = Create("Panel");
    costText = Create("Cost", panel)->AddComponent<eng::Text>();
    levelText = Create("Level", panel)->AddComponent<eng::Text>();
    // Looping sources read as playing once played, even without a sound device.
    success = AddLoopingSource("Success", panel);
    failure = AddLoopingSource("Failure", panel);
    button = AddConfigured<UpgradeButton>(Create("Upgrade", panel), [this](UpgradeButton& b) {
      b.costText = costText;
      b.levelText = levelText;
      b.success = success;
      b.failure = failure;
    });
  }

  eng::AudioSource* AddLoopingSource(const std::string& name, eng::GameObject* parent) {
    auto* source = Create(name, parent)->AddComponent<eng::AudioSource>();
    source->loop = true;
    return source;
  }
  WeaponSave& Equipped() { return Save().GetWeaponSave(2); }

  eng::Text* costText = nullptr;
  eng::Text* levelText = nullptr;
  eng::AudioSource* success = nullptr;
  eng::AudioSource* failure = nullptr;
  UpgradeButton* button = nullptr;
};

// The cost is the price of the next level and may fall: 32000 at level 10, then 10000 at level 11.
// Level 0 and level 20 both have nothing to sell, which reads as -1 and "Max".
TEST_F(UpgradeButtonTest, CostsFollowTheTableAndEndAtTheTopLevel) {
  const struct {
    int level;
    int cost;
    const char* costLabel;
  } cases[] = {{0, -1, "Max"},       {1, 250, "250"},      {10, 32000, "32000"},
               {11, 10000, "10000"}, {19, 35000, "35000"}, {20, -1, "Max"}};
  for (const auto& c : cases) {
    Equipped().level = c.level;
    button->Refresh();
    EXPECT_EQ(button->GetCost(), c.cost) << c.level;
    EXPECT_EQ(costText->text, c.costLabel) << c.level;
  }
}

TEST_F(UpgradeButtonTest, TheLevelLabelShowsTheAttackPercentage) {
  const struct {
    int level;
    const char* label;
  } cases[] = {{1, "Level 1    100% damage"},
               {2, "Level 2    110% damage"},
               {3, "Level 3    130% damage"},
               {13, "Level 13    1250% damage"},
               {20, "Level 20    2900% damage"}};
  for (const auto& c : cases) {
    Equipped().level = c.level;
    button->Refresh();
    EXPECT_EQ(levelText->text, c.label);
  }
}

TEST_F(UpgradeButtonTest, TheFirstFrameShowsTheLabels) {
  Equipped().level = 3;
  Frames(1);
  EXPECT_EQ(levelText->text, "Level 3    130% damage");
  EXPECT_EQ(costText->text, "3000");
  // The button has switched itself off by now, which is why the other tests call Refresh after
  // changing the level instead of running a frame.
  EXPECT_FALSE(button->Enabled());
}

TEST_F(UpgradeButtonTest, APressBuysOneLevelWhenTheSilverSuffices) {
  Equipped().level = 10;
  // One silver short of the 32000 that level 10 costs, so the press is refused and must leave
  // silver, level and store alone.
  Funds().silver = 31999;
  button->ButtonPress();
  EXPECT_TRUE(failure->IsPlaying());
  EXPECT_FALSE(success->IsPlaying());
  EXPECT_EQ(Funds().silver, 31999);
  EXPECT_EQ(Equipped().level, 10);
  EXPECT_FALSE(Store().HasKey("W2L")) << "nothing was saved";

  // The source loops and would still read as playing, which would spoil the check that the second
  // press starts no failure sound.
  failure->Stop();
  // Exactly the price: having just enough counts as enough, and 32000 - 32000 leaves 0.
  Funds().silver = 32000;
  button->ButtonPress();
  EXPECT_TRUE(success->IsPlaying());
  EXPECT_FALSE(failure->IsPlaying());
  EXPECT_EQ(Funds().silver, 0);
  EXPECT_EQ(Equipped().level, 11);
  EXPECT_EQ(Store().GetInt("W2L"), 11) << "saved";
  EXPECT_EQ(Store().GetInt("s"), 0);
  EXPECT_EQ(costText->text, "10000");
  EXPECT_EQ(levelText->text, "Level 11    1000% damage");
}

TEST_F(UpgradeButtonTest, APressAtTheTopLevelDoesNothing) {
  Equipped().level = 20;
  Funds().silver = 1000000;
  // A marker text: any refresh would replace it with "Max", so its survival shows that the press
  // returned early.
  costText->text = "untouched";
  button->ButtonPress();
  EXPECT_FALSE(success->IsPlaying());
  EXPECT_FALSE(failure->IsPlaying());
  EXPECT_EQ(Funds().silver, 1000000);
  EXPECT_EQ(Equipped().level, 20);
  EXPECT_EQ(costText->text, "untouched") << "the labels are not refreshed";
}

}  // namespace
}  // namespace test
