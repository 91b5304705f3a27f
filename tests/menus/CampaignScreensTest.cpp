/*
 * Boots the game and drives its campaign screens, from level select through the briefing to the
 * game-over screen, checking what they show and what they hand to the next scene. The tests write
 * the save, the funds or the level lists first and open the scene afterwards, because a screen is
 * built from that state when it loads. Screens pass control on through shared state: a briefing or
 * a retry fills in the game-over package and the next fight, and the scene change follows a frame
 * later. Level ids carry the mode in their sign, so hardcore progress runs downwards from -1, and
 * id 0 stands for no campaign level.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/core/Services.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/DuelFixture.h"
#include "menus/DialogueCard.h"
#include "menus/GameOverEarningsDisplay.h"
#include "menus/GameOverFrame.h"
#include "menus/LevelMenu.h"
#include "menus/LevelSelectButton.h"
#include "menus/LevelSelectNavigator.h"
#include "menus/LossDialogueCard.h"
#include "menus/Retry.h"
#include "progression/LevelManager.h"
#include "progression/LevelMetadataManager.h"
#include "progression/SaveGame.h"

namespace test {
namespace {

/// The shipped game booted, with its campaign screens loaded on demand.
class CampaignScreensTest : public DuelFixture {
 protected:
  SaveGame& Save() { return eng::Service<SaveGame>::Get(); }
  // The level goes in before the load so that the new scene can read it. Leaving it out resets it
  // to 0, so a level from an earlier screen does not linger.
  void Open(const std::string& scene, int level = 0) {
    NextFight().activeLevel = level;
    engine->LoadSceneNow(scene);
    Frames(1);
  }
  // Tests call this again after a scene load instead of keeping the reference, since it points
  // into the scene that was open at the time.
  template <class T>
  T& Only() {
    T* found = eng::FindObjectOfType<T>();
    EXPECT_NE(found, nullptr) << T::StaticTypeName;
    return *found;
  }
  // A missing object yields a readable placeholder instead of a null access, which also lets a
  // test expect absence: "(no TutorialHint)" is a valid expected value.
  std::string TextOf(const std::string& path) {
    const eng::GameObject* object = eng::Find(path);
    return object ? object->GetComponent<eng::Text>()->text : "(no " + path + ")";
  }
  /// The game-over screen after a fight with this package and level.
  void OpenGameOver(int level, bool won, int gold = 0, int silver = 0, int weapon = -1) {
    // Starting from a default package drops flags such as isQuickMatch left by an earlier call.
    // Tests that need such a flag must therefore set it after this helper, not before.
    GameOverPackage& package = Result().gameOverPackage;
    package = GameOverPackage{};
    package.won = won;
    package.displayText = won ? "You Win!" : "You Lose";
    package.sceneName = "Hills";
    package.gold = gold;
    package.silver = silver;
    package.weapon = weapon;
    package.winObjectToSpawn = eng::LoadTemplate("campaign/earnings_display");
    package.lossObjectToSpawn = eng::LoadTemplate("campaign/loss_dialogue_card");
    Open("GameOver", level);
  }
  bool Retrying() { return eng::Find("Canvas/Buttons/Retry") != nullptr; }
};

// A level is open when it lies at most one step past the last cleared one in its own direction.
// With 7 cleared, 8 is open and 9 locked; with -3 cleared, -4 is open and -5 locked. Level 0 is
// open.
TEST_F(CampaignScreensTest, LevelsOpenOneAfterAnother) {
  // The last five hold saves at the int's limits.
  const struct {
    int level, cleared, hardcoreCleared;
    bool locked;
  } cases[] = {{1, 0, 0, false},
               {2, 0, 0, true},
               {8, 7, 0, false},
               {1, 7, 0, false},
               {9, 7, 0, true},
               {-1, 0, 0, false},
               {-2, 0, 0, true},
               {-4, 0, -3, false},
               {-1, 0, -3, false},
               {-5, 0, -3, true},
               {0, 0, 0, false},
               {5, INT_MAX, 0, false},
               {INT_MAX, INT_MAX, 0, false},
               {-5, 0, INT_MIN, false},
               {INT_MIN, 0, INT_MIN, false},
               {INT_MIN, 0, 0, true}};
  // At the limits, cleared + 1 or hardcoreCleared - 1 would overflow, so a naive comparison could
  // lock every level in a finished save.
  for (const auto& c : cases)
    EXPECT_EQ(LevelSelectButton::IsLocked(c.level, c.cleared, c.hardcoreCleared), c.locked)
        << "level " << c.level << " with " << c.cleared << " and " << c.hardcoreCleared << " cleared";
}

TEST_F(CampaignScreensTest, ButtonsMarkClearedLevelsTheNextOneAndLockedOnesWithTheirNumbers) {
  // Level 7 and level -2 are the last ones cleared, so the cases sit on both sides of each edge:
  // 7, 8, 9 and -2, -3, -4. Level 1 also bears the hardcore mark because -1 is cleared, while
  // level 3 lacks it because -3 is not.
  Save().currentLevel = 7;
  Save().currentHardcoreLevel = -2;
  Open("LevelSelect");
  using Names = std::vector<std::string>;
  const struct {
    int id;
    Names children;
    bool clickable;
  } cases[] = {
      {1, {"Label", "Cleared", "HardcoreCleared"}, true},
      {3, {"Label", "Cleared"}, true},
      {7, {"Label", "Cleared"}, true},
      {8, {"Label", "Next"}, true},
      {9, {"Label", "Lock"}, false},
      {-2, {"Label", "Cleared"}, true},
      {-3, {"Label", "Next"}, true},
      {-4, {"Label", "Lock"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // The sign of the id picks the row of pages.
    const std::string page = c.id > 0 ? "Normal page 1" : "Hardcore page 1";
    eng::GameObject* button = eng::Find("Canvas/Pages/" + page + "/Grid/Level " + std::to_string(c.id));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetComponent<eng::Button>()->interactable, c.clickable);
    // Comparing the whole list of children in order also catches a marker that should have been
    // removed, not just one that is missing.
    Names children;
    for (const eng::GameObject* child : button->transform().Children()) children.push_back(child->name);
    EXPECT_EQ(children, c.children);
    // The label drops the sign: level -3 shows "3".
    EXPECT_EQ(button->FindChild("Label")->GetComponent<eng::Text>()->text, std::to_string(std::abs(c.id)))
        << "every button shows its number";
  }
}

// The hint names the level after the last cleared one, with its own wording for a fresh save. At
// 50 there is no next level and the object itself has to be gone.
TEST_F(CampaignScreensTest, TheLearnersHintPointsAtTheNextLevelUntilNoneIsLeft) {
  const struct {
    int cleared;
    const char* hint;
  } cases[] = {{0, "Start with level 1: Master Hara is waiting at the dojo."},
               {1, "Level 2 is next: The Gate Keeper."},
               {49, "Level 50 is next: The Eclipse."},
               {50, "(no TutorialHint)"}};
  for (const auto& c : cases) {
    // Set in every pass, so that no case depends on what the previous screen left in the save.
    Save().tutorial = true;
    Save().currentLevel = c.cleared;
    Open("LevelSelect");
    Frames(1);
    EXPECT_EQ(TextOf("TutorialHint"), c.hint) << c.cleared << " cleared";
  }
}

TEST_F(CampaignScreensTest, ThePagesHoldTheLevelsOfTheList) {
  LevelManager& levels = eng::Service<LevelManager>::Get();
  // Leaves 1, 2, 3 and 17. Level 17 is then fourth in the list but still belongs on page 2, which
  // shows that the page follows from the id and not from the position.
  std::erase_if(levels.levels, [](const LevelManager::Level& l) { return l.id > 3 && l.id != 17; });
  std::erase_if(levels.hardcoreLevels, [](const LevelManager::HardcoreLevel& l) { return l.id != -2; });
  Save().currentLevel = 50;
  Save().currentHardcoreLevel = -2;
  Open("LevelSelect");
  const auto buttons = [](const std::string& page) {
    std::vector<std::string> found;
    // Joins the object's name and its label, so "Level -2 2" checks that the name keeps the sign
    // and the label does not.
    for (const eng::GameObject* button : eng::Find("Canvas/Pages/" + page + "/Grid")->transform().Children())
      found.push_back(button->name + " " + button->FindChild("Label")->GetComponent<eng::Text>()->text);
    return found;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(buttons("Normal page 1"), (Names{"Level 1 1", "Level 2 2", "Level 3 3"}));
  EXPECT_EQ(buttons("Normal page 2"), (Names{"Level 17 17"}));
  // A page without levels stays in the scene with an empty grid.
  EXPECT_EQ(buttons("Normal page 3"), Names{});
  EXPECT_EQ(buttons("Hardcore page 1"), (Names{"Level -2 2"}));
  EXPECT_EQ(eng::Find("Canvas/Pages/Hardcore page 1/Grid/Level -2")->GetComponent<LevelSelectButton>()->levelID, -2);
}

// With 44 cleared there are three chapters, 0 to 2, so going on from 2 wraps to 0. At 45 a fourth
// one opens and the same step leads to 3 before wrapping.
TEST_F(CampaignScreensTest, ChaptersWrapAndTheLastShowsNearTheBoss) {
  const struct {
    int cleared;
    std::vector<int> pagesFromTwo;
  } cases[] = {{44, {0, 1, 2}}, {45, {3, 0, 1}}};
  for (const auto& c : cases) {
    Save().currentLevel = c.cleared;
    Save().chapterNumber = 2;
    Open("LevelSelect");
    auto& navigator = Only<LevelSelectNavigator>();
    for (int expected : c.pagesFromTwo) {
      navigator.IncreaseChapter();
      EXPECT_EQ(navigator.CurrentChapter(), expected) << c.cleared << " cleared";
    }
    // Stepping through the chapters changes the saved one, so it is put back before the reload.
    // Going back from 0 must land on the last chapter available.
    Save().chapterNumber = 0;
    Open("LevelSelect");
    Only<LevelSelectNavigator>().DecreaseChapter();
    EXPECT_EQ(Only<LevelSelectNavigator>().CurrentChapter(), c.cleared >= 45 ? 3 : 2);
  }
}

// Changing chapter moves the pages sideways over several frames, while changing mode moves them
// vertically within the call. All 50 levels are cleared because the mode toggle, whose label is
// read below, exists only then.
TEST_F(CampaignScreensTest, ThePageSlidesAndTheRowSwitchesAtOnce) {
  Save().currentLevel = 50;
  Open("LevelSelect");
  auto& navigator = Only<LevelSelectNavigator>();
  auto& pages = *navigator.GetComponent<eng::RectTransform>();
  navigator.IncreaseChapter();
  Frames(1);
  // One frame is a sixtieth of a second, and 15360 / 60 = 256.
  EXPECT_NEAR(pages.anchoredPosition.x, -256, 1) << "15360 units a second";
  // A page is 1920 units wide and takes 1920 / 15360 = 0.125 seconds, so 0.2 is enough to arrive.
  // The navigator then switches itself off until the next move.
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(pages.anchoredPosition.x, -1920);
  EXPECT_FALSE(navigator.Enabled());
  navigator.Hardcore();
  // No frame runs between the call and this check, so a sliding row would fail here.
  EXPECT_FLOAT_EQ(pages.anchoredPosition.y, 1440);
  // The label names the mode that the toggle leads to, not the current one.
  EXPECT_EQ(TextOf("Canvas/Mode/Label"), "Normal");
  EXPECT_TRUE(Save().hardcore);
  EXPECT_EQ(Save().chapterNumber, 1);
}

TEST_F(CampaignScreensTest, TheModeToggleWaitsForTheLastLevel) {
  // The two values on either side of the threshold.
  for (int cleared : {49, 50}) {
    Save().currentLevel = cleared;
    Open("LevelSelect");
    Frames(1);
    EXPECT_EQ(eng::Find("Canvas/Mode") != nullptr, cleared >= 50) << cleared << " cleared";
  }
}

// The values lie on or near the edges of the bands, whose upper limits are inclusive: 0.95 is
// still easy and 0.951 normal, 2.25 is still extreme and 2.26 impossible.
TEST_F(CampaignScreensTest, DifficultyBandsWordsAndBar) {
  Open("LevelMenu", 2);
  const auto& briefing = Only<LevelMenu>();
  using D = DifficultyRating::Difficulty;
  EXPECT_EQ(briefing.rating.BandOf(0.95f), D::easy);
  EXPECT_EQ(briefing.rating.BandOf(0.951f), D::normal);
  EXPECT_EQ(briefing.rating.BandOf(1.45f), D::normal);
  EXPECT_EQ(briefing.rating.BandOf(1.75f), D::hard);
  EXPECT_EQ(briefing.rating.BandOf(2.25f), D::extreme);
  EXPECT_EQ(briefing.rating.BandOf(2.26f), D::impossible);
  EXPECT_EQ(briefing.rating.Word(D::easy), "Easy");
  EXPECT_EQ(briefing.rating.Word(D::impossible), "Impossible");
  EXPECT_EQ(briefing.rating.Colour(D::easy), (eng::Color{0, 1, 0, 1}));
  EXPECT_EQ(briefing.rating.Colour(D::impossible), (eng::Color{0.5f, 0, 1, 1}));
  // A value outside the enum gets a fixed word and a transparent colour.
  EXPECT_EQ(briefing.rating.Word(static_cast<D>(9)), "Error");
  EXPECT_EQ(briefing.rating.Colour(static_cast<D>(9)), (eng::Color{0, 0, 0, 0}));
}

TEST_F(CampaignScreensTest, TheBriefingRatesTheLevelAgainstThePlayer) {
  const LevelManager::Level level = eng::Service<LevelManager>::Get().GetLevelFromID(20);
  Open("LevelMenu", 20);
  const auto& briefing = Only<LevelMenu>();
  // The enemy's health times his attack percentage, divided by the player's health: a higher ratio
  // means a harder fight.
  const float expected = level.FightHealth() * level.enemyAttackPercentage / (1 * NextFight().sides[0].health);
  EXPECT_NEAR(briefing.DifficultyRatio(), expected, 1e-4);
  EXPECT_EQ(TextOf("Canvas/Side/Difficulty"), briefing.rating.Word(briefing.CurrentBand()));
  // The bar starts at a fifth for any ratio up to 0.95 and is full at 2.25. A ratio of 1.6 gives
  // 0.65 / 1.3 * 0.8 + 0.2 = 0.6.
  const float fill = std::max(0.0f, expected - 0.95f) / (2.25f - 0.95f) * 0.8f + 0.2f;
  EXPECT_NEAR(briefing.Percentage(), fill, 1e-4);
}

TEST_F(CampaignScreensTest, ARepeatedClearShowsAndPaysATenth) {
  // The service hands out a const object, and the cast lets the test plant rewards with known
  // tenths: 100 becomes 10, and 55 becomes 5 because the fraction is dropped.
  auto& metadata = const_cast<LevelMetadataManager&>(eng::Service<LevelMetadataManager>::Get());
  auto row = std::ranges::find(metadata.metadatas, 4, &LevelMetadataManager::LevelMetadata::identification);
  row->goldReward = 100;
  row->silverReward = 55;
  // Level 4 counts as a repeat because 5 levels are cleared.
  Save().currentLevel = 5;
  Open("LevelMenu", 4);
  EXPECT_EQ(TextOf("Canvas/Side/Gold/Amount"), "10");
  EXPECT_EQ(TextOf("Canvas/Side/Silver/Amount"), "5");
  // The first press only shows the remaining dialogue; the second one starts the fight and fills
  // in the package checked below.
  Only<LevelMenu>().ButtonPress();
  Only<LevelMenu>().ButtonPress();
  EXPECT_EQ(Result().gameOverPackage.gold, 10);
  EXPECT_EQ(Result().gameOverPackage.silver, 5);
  Frames(1);  // the fight scene loads

  auto hardRow = std::ranges::find(metadata.hardcoreMetadatas, -4, &LevelMetadataManager::HardcoreLevelMetadata::id);
  // Hardcore counts downwards, so -10 means that -4 has been cleared too.
  Save().currentHardcoreLevel = -10;
  Open("LevelMenu", -4);
  EXPECT_EQ(TextOf("Canvas/Side/Gold/Amount"), std::to_string(hardRow->goldReward)) << "hardcore pays in full";
}

TEST_F(CampaignScreensTest, SkipShowsEveryLineThenGoStartsTheFight) {
  Open("LevelMenu", 1);
  auto& briefing = Only<LevelMenu>();
  const std::size_t lines = eng::Service<LevelMetadataManager>::Get().GetMetadata(1).dialogueList->size();
  ASSERT_EQ(lines, 3u);
  EXPECT_EQ(briefing.DialogueShown(), 1) << "the first line comes with the briefing";
  EXPECT_EQ(TextOf("Canvas/Go/Label"), "Skip");
  // Brings up the second of three lines, so the press that follows still has one left to skip to.
  briefing.ShowNextDialogue();
  briefing.ButtonPress();
  EXPECT_EQ(briefing.DialogueShown(), 3);
  EXPECT_EQ(TextOf("Canvas/Go/Label"), "Go!");
  Frames(1);
  // The cards are expected in the order in which the lines are spoken, so index 1 is the second
  // line.
  const auto cards = eng::FindObjectsOfType<DialogueCard>();
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_EQ(cards[1]->gameObject().name, "CardRight") << "Kiro answers from the right";

  // With every line shown, the same button now starts the fight. The next fight and the package
  // are filled in within the call; the scene itself changes on the following frame.
  briefing.ButtonPress();
  EXPECT_EQ(TextOf("Canvas/Go/Label"), "Loading");
  const LevelManager::Level level = eng::Service<LevelManager>::Get().GetLevelFromID(1);
  EXPECT_FLOAT_EQ(NextFight().sides[1].health, level.FightHealth());
  EXPECT_EQ(NextFight().sides[1].suitId, level.enemySuitID);
  EXPECT_EQ(NextFight().sides[1].controller, ControllerKind::basicAIController);
  EXPECT_FALSE(Result().gameOverPackage.winObjectToSpawn.Empty());
  Frames(1);
  EXPECT_EQ(eng::ActiveSceneName(), "Hills");
}

// Level 2's Tobi is listed in Azure; a player in Azure meets him in Classic, and his portraits
// and the level's picture say so before and after the fight.
TEST_F(CampaignScreensTest, TheEnemysPortraitsShowTheSuitHeFightsIn) {
  const eng::SpriteRef classic{"fighters/suit_00/menu"}, azure{"fighters/suit_01/menu"};
  ASSERT_EQ(eng::Service<LevelManager>::Get().GetLevelFromID(2).enemySuitID, 1);
  // Looks the card up by the speaker's name because both speakers have cards. If Tobi has none,
  // the empty sprite fails the comparison.
  auto tobisPortrait = [] {
    for (const DialogueCard* card : eng::FindObjectsOfType<DialogueCard>())
      if (card->nameText->text == "Tobi") return card->image->sprite;
    return eng::SpriteRef{};
  };
  const struct {
    int worn;
    eng::SpriteRef shown, standing;
  } cases[] = {{0, azure, {"fighters/suit_01/body_0"}}, {1, classic, {"fighters/suit_00/body_0"}}};
  // Tobi's listed suit is 1. A player in suit 0 leaves it alone; a player in suit 1 pushes him
  // into suit 0.
  for (const auto& [worn, shown, standing] : cases) {
    Funds().equippedSuitID = worn;
    Open("LevelMenu", 2);
    // Shows all lines, so Tobi's card is up whichever line is his.
    Only<LevelMenu>().ButtonPress();
    Frames(1);
    EXPECT_EQ(tobisPortrait(), shown) << "player in suit " << worn;
    EXPECT_EQ(Only<LevelMenu>().enemyImage->sprite, standing) << "over the picture, suit " << worn;
    // Starting the fight settles the enemy's suit, which the loss card must then repeat.
    Only<LevelMenu>().ButtonPress();
    Frames(1);  // the fight's arena loads
    OpenGameOver(2, false);
    EXPECT_EQ(Only<LossDialogueCard>().image->sprite, shown) << "player in suit " << worn;
  }
}

TEST_F(CampaignScreensTest, AfterAWinTheNextLevelTakesTheRetrysPlace) {
  const struct {
    int level;
    int next;  // 0: the retry stays
  } cases[] = {{12, 13}, {-7, -8}, {50, 0}, {-50, 0}, {0, 0}};
  // Everything is cleared in both modes, so a next level is never locked and only the end of a row
  // can keep the retry.
  Save().currentLevel = 50;
  Save().currentHardcoreLevel = -50;
  for (const auto& c : cases) {
    OpenGameOver(c.level, true);
    Frames(1);
    // May be null, which is why it is checked only where a next level is expected.
    const LevelSelectButton* next = Only<GameOverFrame>().NextButton();
    EXPECT_EQ(Retrying(), c.next == 0) << "level " << c.level;
    if (c.next != 0) {
      ASSERT_NE(next, nullptr);
      EXPECT_EQ(next->levelID, c.next);
      EXPECT_TRUE(next->GetComponent<eng::Button>()->interactable);
    }
  }
}

TEST_F(CampaignScreensTest, ALossKeepsTheRetryAndShowsTheLevelsLossCard) {
  Funds().gold = 300;
  // The package holds 40 gold despite the loss, so a count-up would start from 260 and be noticed.
  OpenGameOver(12, false, 40);
  EXPECT_TRUE(Retrying());
  Frames(1);
  EXPECT_EQ(TextOf("Canvas/Frame/LossCard/Line"),
            eng::Service<LevelMetadataManager>::Get().GetMetadata(12).lossDialogue.text);
  EXPECT_EQ(TextOf("Canvas/TopBar/Gold/Amount"), "300") << "no count-up after a loss";
  EXPECT_EQ(TextOf("Canvas/Title"), "You Lose");
}

TEST_F(CampaignScreensTest, AWinCountsUpAndNamesTheWeapon) {
  // The funds already include the reward of 40, so the display starts at 140 - 40 = 100 and climbs
  // to the real total.
  Funds().gold = 140;
  OpenGameOver(5, true, 40, 0, 1);
  EXPECT_EQ(TextOf("Canvas/TopBar/Gold/Amount"), "100");
  // The count takes one second, so halfway it shows 120. The next wait goes slightly past the end.
  Seconds(0.5f);
  EXPECT_EQ(TextOf("Canvas/TopBar/Gold/Amount"), "120");
  Seconds(0.55f);
  EXPECT_EQ(TextOf("Canvas/TopBar/Gold/Amount"), "140");
  EXPECT_EQ(TextOf("Canvas/Frame/Earnings/Weapon"), "Nunchaku Unlocked!");
  EXPECT_EQ(TextOf("Canvas/Frame/Earnings/Gold/Amount"), "40");
}

TEST_F(CampaignScreensTest, RetryPaysARepeatAndGoesBackToTheFight) {
  const auto last = eng::Service<LevelMetadataManager>::Get().GetMetadata(50);
  Save().currentLevel = 50;  // the last level was just cleared for the first time, at the full reward
  OpenGameOver(50, true, last.goldReward, last.silverReward);
  // Retrying fills in the package anew. Level 50 is cleared by now, so the full reward it held is
  // replaced by a tenth, rounded down.
  Only<Retry>().LoadScene();
  EXPECT_EQ(Result().gameOverPackage.gold, last.goldReward / 10);
  EXPECT_EQ(Result().gameOverPackage.silver, last.silverReward / 10);
  Frames(1);
  EXPECT_EQ(eng::ActiveSceneName(), "Hills");

  const auto lost = eng::Service<LevelMetadataManager>::Get().GetMetadata(12);
  Save().currentLevel = 11;
  // Opened with no gold, so the reward found after the retry must come from the level's metadata.
  OpenGameOver(12, false);
  Only<Retry>().LoadScene();
  EXPECT_EQ(Result().gameOverPackage.gold, lost.goldReward) << "still uncleared: the whole reward";
  Frames(1);

  OpenGameOver(0, true);
  // Set after the screen has opened, since OpenGameOver replaces the package; the retry reads the
  // flag only when it is pressed. The fight's scene gives way to weapon selection.
  Result().gameOverPackage.isQuickMatch = true;
  Only<Retry>().LoadScene();
  EXPECT_EQ(Result().gameOverPackage.sceneName, "P1WeaponSelect");
}

// Retried straight away, a won daily battle paid and raised the streak again at every retry.
TEST_F(CampaignScreensTest, AfterADailyBattleRetryGoesBackToItsMenu) {
  // The outcome must make no difference to where the button leads.
  for (bool won : {true, false}) {
    OpenGameOver(0, won);
    Result().gameOverPackage.isDailyBattle = true;
    Only<Retry>().LoadScene();
    Frames(1);
    EXPECT_EQ(eng::ActiveSceneName(), "DailyBattle") << (won ? "won" : "lost");
  }
}

}  // namespace
}  // namespace test
