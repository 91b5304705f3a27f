/*
 * Tests how campaign levels and their briefings are looked up by id, where a negative id means the
 * hardcore replay of the level with the same absolute number. LevelManager and
 * LevelMetadataManager each build such a record from the normal entry plus a hardcore one, and
 * fall back to the first entry for unknown ids. The fixture replaces their lists with a few small
 * entries whose values follow from the id, so a wrong source is easy to spot. The two tests at the
 * end use ProgressionFixture directly and check the shipped data instead.
 */
#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "boss/Switcher.h"
#include "engine/core/Services.h"
#include "engine/runtime/Engine.h"
#include "progression/LevelManager.h"
#include "progression/LevelMetadataManager.h"
#include "progression/LevelPreviewManager.h"

namespace test {
namespace {

using Level = LevelManager::Level;
using ControllerType = LevelManager::ControllerType;
using LevelMetadata = LevelMetadataManager::LevelMetadata;

// Derives the fields from the id so that each record is recognisable: level 7 gets scene "Arena7",
// suit 8 and weapon 9.
Level MakeLevel(int id, float health) {
  Level level;
  level.id = id;
  level.sceneName = "Arena" + std::to_string(id);
  level.enemyHealth = health;
  level.enemySuitID = id + 1;
  level.enemyWeaponID = id + 2;
  level.controllerType = ControllerType::basicController;
  return level;
}

DialogueStruct Line(const std::string& name, const std::string& text) {
  return {eng::SpriteRef{"portraits/hara"}, name, text, false};
}

// Level 7 gets 70 gold and 140 silver. The cutscene is switched on so that a test can see the
// hardcore record switch it off.
LevelMetadata MakeMetadata(int id) {
  LevelMetadata metadata;
  metadata.identification = id;
  metadata.levelName = "Level " + std::to_string(id);
  // The list is shared and constant, so copies of the metadata point to the same lines and cannot
  // change them.
  metadata.dialogueList = std::make_shared<const std::vector<DialogueStruct>>(
      std::vector<DialogueStruct>{Line("Hara", "line of " + std::to_string(id))});
  metadata.goldReward = 10 * id;
  metadata.silverReward = 20 * id;
  metadata.weaponReward = id;
  metadata.lossDialogue = Line("Hara", "lost " + std::to_string(id));
  metadata.hasCutscene = true;
  metadata.cutsceneName = "Story" + std::to_string(id);
  return metadata;
}

class LevelManagerTest : public ProgressionFixture {
 protected:
  void SetUp() override {
    ProgressionFixture::SetUp();
    StartGame();
    levels = &eng::Service<LevelManager>::Get();
    // Level 12 deliberately gets no hardcore partner, and level 1 comes first because it is the
    // fallback.
    levels->levels = {MakeLevel(1, 50), MakeLevel(7, 120), MakeLevel(12, 150)};
    // Id, enemy health and health multiplier.
    levels->hardcoreLevels = {{-7, 400, 1.5f}};
    metadata = &eng::Service<LevelMetadataManager>::Get();
    metadata->metadatas = {MakeMetadata(1), MakeMetadata(7)};
    // Id, gold, silver, weapon reward and true health. The dialogue below is not part of a row: it
    // belongs to the manager and serves hardcore levels in common.
    metadata->hardcoreMetadatas = {{-7, 900, 1800, 4, 250}};
    metadata->hardcoreDialogue = {Line("Hara", "the dark trials"), Line("Kiro", "ready")};
    metadata->hardcoreLossDialogue = Line("Hara", "again");
  }

  LevelManager* levels = nullptr;
  LevelMetadataManager* metadata = nullptr;
};

TEST_F(LevelManagerTest, HardcoreLevelIsANewRecordOverTheNormalOne) {
  const Level hardcore = levels->GetLevelFromID(-7);
  EXPECT_EQ(hardcore.id, -7);
  EXPECT_FLOAT_EQ(hardcore.enemyHealth, 400);
  EXPECT_FLOAT_EQ(hardcore.upgradeHealthMultiplier, 1.5f);
  // The entry's health times its multiplier: 400 * 1.5 = 600.
  EXPECT_FLOAT_EQ(hardcore.FightHealth(), 600);
  // The attack share, reaction time and controller type are not in the hardcore row; the lookup
  // has to supply them.
  EXPECT_FLOAT_EQ(hardcore.enemyAttackPercentage, 0.6f);
  EXPECT_FLOAT_EQ(hardcore.reactionTime, 0.05f);
  EXPECT_EQ(hardcore.controllerType, ControllerType::advancedController);
  // Scene, suit and weapon are taken over from normal level 7.
  EXPECT_EQ(hardcore.sceneName, "Arena7");
  EXPECT_EQ(hardcore.enemySuitID, 8);
  EXPECT_EQ(hardcore.enemyWeaponID, 9);

  // Looked up after the hardcore one on purpose: if that lookup had changed the stored level
  // instead of a copy, it would show here.
  const Level normal = levels->GetLevelFromID(7);
  EXPECT_EQ(normal.id, 7);
  EXPECT_FLOAT_EQ(normal.enemyHealth, 120) << "level 7 is untouched by its hardcore replay";
  EXPECT_FLOAT_EQ(normal.enemyAttackPercentage, 1);
  EXPECT_EQ(normal.controllerType, ControllerType::basicController);
}

TEST_F(LevelManagerTest, UnknownIdsFallBackToTheFirstLevel) {
  EXPECT_EQ(levels->GetLevelFromID(99).id, 1);
  EXPECT_EQ(levels->GetLevelFromID(-12).id, 12) << "no hardcore entry: the normal record unchanged";
  EXPECT_EQ(levels->GetLevelFromID(-12).controllerType, ControllerType::basicController);
  // Neither -99 nor 99 exists, so even a negative id ends at the first level.
  EXPECT_EQ(levels->GetLevelFromID(-99).id, 1);
}

TEST_F(LevelManagerTest, ControllerClassOfEachType) {
  EXPECT_STREQ(Level::GetController(ControllerType::baseController), "BaseAIController");
  EXPECT_STREQ(Level::GetController(ControllerType::basicController), "BasicAIController");
  EXPECT_STREQ(Level::GetController(ControllerType::advancedController), "AdvancedAIController");
  EXPECT_STREQ(Level::GetController(ControllerType::none), "EmptyController");
  // A value outside the enumeration must end at the same class as none.
  EXPECT_STREQ(Level::GetController(static_cast<ControllerType>(17)), "EmptyController");
}

TEST_F(LevelManagerTest, EnemyNeverWearsThePlayersSuit) {
  // On a clash the enemy takes suit 0, or suit 1 if the player wears 0. Without a clash the wanted
  // suit stays, as with player 0 and enemy 5.
  const struct {
    int playerSuit;
    int enemySuit;
    int expected;
  } cases[] = {{0, 0, 1}, {3, 3, 0}, {0, 5, 5}, {1, 1, 0}};
  for (const auto& c : cases) {
    Funds().equippedSuitID = c.playerSuit;
    EXPECT_EQ(levels->GetSuitID(c.enemySuit), c.expected) << "player " << c.playerSuit << ", enemy " << c.enemySuit;
  }
}

TEST_F(LevelManagerTest, RepeatedClearsPayAFraction) {
  // Levels up to and including 7 count as cleared.
  Save().currentLevel = 7;
  EXPECT_EQ(levels->GetMoneyFraction(7), 10);
  // The result is a divisor, not a factor: 250 becomes 25, and by whole-number division a reward
  // of 5 becomes 0.
  EXPECT_EQ(250 / levels->GetMoneyFraction(3), 25);
  EXPECT_EQ(5 / levels->GetMoneyFraction(3), 0);
  EXPECT_EQ(levels->GetMoneyFraction(8), 1) << "not cleared yet";
  EXPECT_EQ(levels->GetMoneyFraction(-3), 1) << "hardcore levels pay in full";
}

TEST_F(LevelManagerTest, HardcoreMetadataKeepsTheNameAndTakesTheHardcoreRest) {
  const LevelMetadata hardcore = metadata->GetMetadata(-7);
  EXPECT_EQ(hardcore.identification, -7);
  EXPECT_EQ(hardcore.levelName, "Level 7");
  EXPECT_EQ(hardcore.goldReward, 900);
  EXPECT_EQ(hardcore.silverReward, 1800);
  EXPECT_EQ(hardcore.weaponReward, 4);
  EXPECT_FLOAT_EQ(hardcore.trueHealth, 250);
  // An ASSERT, because the next line reads from the list.
  ASSERT_EQ(hardcore.dialogueList->size(), 2u);
  EXPECT_EQ((*hardcore.dialogueList)[0].text, "the dark trials");
  EXPECT_EQ(hardcore.lossDialogue.text, "again");
  // The normal level 7 has a cutscene, so this value is not simply copied.
  EXPECT_FALSE(hardcore.hasCutscene);

  const LevelMetadata normal = metadata->GetMetadata(7);
  EXPECT_EQ(normal.goldReward, 70);
  EXPECT_EQ((*normal.dialogueList)[0].text, "line of 7");
  EXPECT_TRUE(normal.hasCutscene);
  EXPECT_EQ(metadata->GetMetadata(42).identification, 1) << "fallback to the first entry";
}

TEST_F(LevelManagerTest, PreviewsComeFromTheScenesTableByAbsoluteId) {
  // No preview manager exists yet, and the lookup must cope with that by giving an empty image.
  EXPECT_TRUE(metadata->GetMetadata(7).PreviewImage().Empty());
  AddConfigured<LevelPreviewManager>(Create("Previews"), [](LevelPreviewManager& p) {
    p.allLevelPreviews = {{7, eng::SpriteRef{"levels/preview_07"}}};
  });
  EXPECT_EQ(metadata->GetMetadata(7).PreviewImage().name, "levels/preview_07");
  // There is no row for -7; the picture is found under 7.
  EXPECT_EQ(metadata->GetMetadata(-7).PreviewImage().name, "levels/preview_07");
  // Now the manager exists but has no row for level 1, which must also give an empty image.
  EXPECT_TRUE(metadata->GetMetadata(1).PreviewImage().Empty());
}

// The shipped catalogues: every level and hardcore level has its surroundings.
TEST_F(ProgressionFixture, ShippedCampaignHasFiftyLevelsOfEachKind) {
  StartShippedGame();
  const LevelManager& levels = eng::Service<LevelManager>::Get();
  const LevelMetadataManager& metadata = eng::Service<LevelMetadataManager>::Get();
  ASSERT_EQ(levels.levels.size(), 50u);
  ASSERT_EQ(levels.hardcoreLevels.size(), 50u);
  for (int id = 1; id <= 50; ++id) {
    // An unknown id would return the first level, so comparing the id is what reveals a missing
    // entry.
    EXPECT_EQ(levels.GetLevelFromID(id).id, id);
    // Without a hardcore entry the normal record comes back with its positive id, so the sign
    // proves that the entry exists.
    EXPECT_EQ(levels.GetLevelFromID(-id).id, -id);
    const LevelMetadata normal = metadata.GetMetadata(id);
    EXPECT_EQ(normal.identification, id);
    EXPECT_FALSE(normal.dialogueList->empty()) << "level " << id;
    EXPECT_FALSE(normal.lossDialogue.text.empty()) << "level " << id;
    // The sign is the proof here as well: a fallback to a normal entry would carry a positive id.
    EXPECT_EQ(metadata.GetMetadata(-id).identification, -id);
  }
}

// The boss level's enemy hands over to the Eclipse, which starts with a share of its health on
// top: the briefing rates both fights, so its health must follow the enemy's when it is retuned.
TEST_F(ProgressionFixture, TheBossBriefingRatesTheEnemyAndTheEclipseTogether) {
  StartShippedGame();
  eng::GameObject* herald = eng::Instantiate(eng::LoadTemplate("boss/herald"));
  ASSERT_NE(herald, nullptr);
  // The share of health added for the second fight is read from the template itself, so retuning
  // it there changes the expected value here.
  auto* handOver = herald->GetComponent<Switcher>();
  ASSERT_NE(handOver, nullptr);
  const LevelManager& levels = eng::Service<LevelManager>::Get();
  const LevelMetadataManager& metadata = eng::Service<LevelMetadataManager>::Get();
  for (int id : {50, -50}) {
    // Uses the plain enemy health and not FightHealth(), so the upgrade multiplier stays out of
    // the comparison.
    const float enemy = levels.GetLevelFromID(id).enemyHealth;
    // With a share of 0.5, for example, an enemy of 400 would need a true health of 400 * 1.5 =
    // 600. The small tolerance absorbs float rounding.
    EXPECT_NEAR(metadata.GetMetadata(id).trueHealth, enemy * (1 + handOver->healthPercentage), 0.01) << "level " << id;
  }
}

}  // namespace
}  // namespace test
