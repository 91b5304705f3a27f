/*
 * Tests the quick match set-up screen without its real scene: a SelectMenuControl on a bare
 * object, sometimes with a P1GoButton beside it. A test fills in the choices, then Commit or the
 * button's LoadLevel turns them into the shared fight record, and the checks read that record and
 * the reward package. The record outlives a set-up object, so a later one starts from the values
 * of the fight before.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/Text.h"
#include "menus/P1GoButton.h"
#include "menus/SelectMenuControl.h"
#include "progression/ProgressionFixture.h"

namespace test {
namespace {

class QuickMatchTest : public ProgressionFixture {
 protected:
  void SetUp() override {
    ProgressionFixture::SetUp();
    StartGame();
  }
  // `setup` points to the newest one. A test that needs a second must destroy the first and run a
  // frame, and one that relies on start-up work must run a frame after this call.
  SelectMenuControl* MakeSetup() {
    setup = Create("Setup")->AddComponent<SelectMenuControl>();
    return setup;
  }
  SelectMenuControl* setup = nullptr;
};

TEST_F(QuickMatchTest, TheRewardGrowsWithTheOpponentsHealthFromTheMinimum) {
  MakeSetup();
  const struct {
    float health;
    int gold;
  } cases[] = {{100, 10}, {150, 56}, {200, 192}, {250, 500}, {99, 10}, {50, 10}, {-1, 10}};
  for (const auto& c : cases) {
    setup->p2Health = c.health;
    EXPECT_EQ(setup->GetGold(), c.gold) << c.health;
  }
}

TEST_F(QuickMatchTest, GoPaysTenTimesTheGoldInSilverAndFightsInAnArenaThatExists) {
  MakeSetup();
  auto* go = AddConfigured<P1GoButton>(Create("Go"), [](P1GoButton& b) { b.sceneNames = {"NoSuchArena", "Hills"}; });
  Frames(1);
  setup->p2Health = 100;
  // Leftovers of an earlier campaign fight: the button has to reset the level to 0 and the damage
  // factor to 1.
  NextFight().activeLevel = 7;
  NextFight().sides[0].damageFactor = 3;
  go->LoadLevel();
  const GameOverPackage& package = Result().gameOverPackage;
  EXPECT_EQ(package.gold, 10);
  EXPECT_EQ(package.silver, 100);
  EXPECT_EQ(package.weapon, -1);
  EXPECT_TRUE(package.isQuickMatch);
  EXPECT_EQ(NextFight().activeLevel, 0);
  EXPECT_FLOAT_EQ(NextFight().sides[0].damageFactor, 1);
  // The scene change takes effect with the next frame, unlike the record, which is filled at once.
  Frames(1);
  EXPECT_EQ(eng::ActiveSceneName(), "Hills") << "a missing arena is never drawn";
}

TEST_F(QuickMatchTest, CommittedHealthSitsJustBelowTheChoiceAndUnsetHealthSinksEachTime) {
  MakeSetup();
  setup->p1Health = setup->p2Health = 100;
  setup->Commit();
  EXPECT_FLOAT_EQ(NextFight().sides[0].health, 99.99f);
  EXPECT_FLOAT_EQ(NextFight().sides[1].health, 99.99f);

  eng::Destroy(&setup->gameObject());
  Frames(1);
  // With no health chosen, a new set-up takes the recorded 80 and commits 79.99. Committing again
  // with -1 starts from 79.99 and gives 79.98.
  NextFight().sides[0].health = NextFight().sides[1].health = 80;
  MakeSetup()->Commit();
  EXPECT_FLOAT_EQ(NextFight().sides[0].health, 79.99f);
  setup->p1Health = setup->p2Health = -1;
  setup->Commit();
  EXPECT_FLOAT_EQ(NextFight().sides[0].health, 79.98f) << "unset health takes the last value, 0.01 lower again";
  EXPECT_FLOAT_EQ(NextFight().sides[1].health, 79.98f);
}

TEST_F(QuickMatchTest, TwoRandomOwnedSuitsAreNeverTheSame) {
  // The save owns suits 0 and 1 from the start.
  for (int round = 0; round < 40; ++round) {
    MakeSetup();
    setup->p1DefaultSuit = setup->p2DefaultSuit = SelectMenuControl::RANDOM_OWNED;
    setup->Commit();
    // Independent draws from two suits would clash in about half the rounds, so 40 rounds would
    // almost surely reveal it.
    ASSERT_NE(NextFight().sides[0].suitId, NextFight().sides[1].suitId) << round;
    EXPECT_LE(NextFight().sides[0].suitId, 1);
    EXPECT_LE(NextFight().sides[1].suitId, 1);
    eng::Destroy(&setup->gameObject());
    Frames(1);
  }
}

// With two owned suits, a random suit is always the one the other player does not wear,
// whichever player picked it.
TEST_F(QuickMatchTest, ARandomSuitIsNeverTheOneTheOtherPlayerPicked) {
  constexpr int RANDOM = SelectMenuControl::RANDOM_OWNED;
  const struct {
    int p1Pick, p2Pick, p1Suit, p2Suit;
  } cases[] = {{RANDOM, 1, 0, 1}, {RANDOM, 0, 1, 0}, {0, RANDOM, 0, 1}, {1, RANDOM, 1, 0}};
  for (const auto& c : cases)
    for (int round = 0; round < 10; ++round) {
      MakeSetup();
      setup->p1DefaultSuit = c.p1Pick;
      setup->p2DefaultSuit = c.p2Pick;
      setup->Commit();
      ASSERT_EQ(NextFight().sides[0].suitId, c.p1Suit) << c.p1Pick << " against " << c.p2Pick;
      ASSERT_EQ(NextFight().sides[1].suitId, c.p2Suit) << c.p1Pick << " against " << c.p2Pick;
      eng::Destroy(&setup->gameObject());
      Frames(1);
    }
}

// Alike, or in a suit no menu lists (the training dummy's, 100, after level 1).
TEST_F(QuickMatchTest, PlayerTwoStartsInAnotherListedSuitWhenTheLastFightLeftNone) {
  // Player 1 wears 0, so a last suit of 0 would match and becomes 1. 100 is on no list and becomes
  // 1 too, while 3 is listed and differs, so it stays.
  const struct { int p2Last, p2Start; } cases[] = {{0, 1}, {100, 1}, {3, 3}};
  for (const auto& c : cases) {
    NextFight().sides[0].suitId = 0;
    NextFight().sides[1].suitId = c.p2Last;
    MakeSetup();
    // The starting suits are settled as the screen starts, so they can be read only after a frame.
    Frames(1);
    EXPECT_EQ(setup->p1DefaultSuit, 0) << c.p2Last;
    EXPECT_EQ(setup->p2DefaultSuit, c.p2Start) << c.p2Last;
    setup->Commit();
    EXPECT_EQ(NextFight().sides[1].suitId, c.p2Start) << c.p2Last;
    eng::Destroy(&setup->gameObject());
    Frames(1);
  }
}

TEST_F(QuickMatchTest, VersusIsTitledSoShowsNoRewardAndPaysNothing) {
  eng::Text* title = Create("Title")->AddComponent<eng::Text>();
  title->text = "Quick Match";
  eng::GameObject* reward = Create("Reward");
  // Two people at the controls make this a versus match. That has to be on record before the first
  // frame, when the title and reward are set.
  NextFight().sides[0].controller = ControllerKind::p1NinjaController;
  NextFight().sides[1].controller = ControllerKind::p2NinjaController;
  MakeSetup()->title = title;
  setup->rewardParts = {reward};
  auto* go = AddConfigured<P1GoButton>(Create("Go"), [](P1GoButton& b) { b.sceneNames = {"Hills"}; });
  Frames(1);
  EXPECT_EQ(title->text, "Versus");
  EXPECT_FALSE(reward->ActiveSelf());
  // Would pay 500 gold in a quick match, so the zeros below come from the mode and not from a low
  // reward.
  setup->p2Health = 250;
  go->LoadLevel();
  EXPECT_EQ(Result().gameOverPackage.gold, 0);
  EXPECT_EQ(Result().gameOverPackage.silver, 0);
}

TEST_F(QuickMatchTest, NoPreferenceKeepsTheControllersAndRandomWeaponsAreSettled) {
  // Player 1's choice in the set-up is left alone, so this value must come through Commit
  // unchanged, while player 2's explicit choice replaces the recorded one.
  NextFight().sides[0].controller = ControllerKind::basicAIController;
  NextFight().sides[1].controller = ControllerKind::p2NinjaController;
  MakeSetup()->p2Controller = SelectMenuControl::ControllerType::aiAdvanced;
  setup->p2AIReactionTime = 0.3f;
  setup->p1DefaultWeapon = SelectMenuControl::RANDOM_OWNED;
  setup->p2DefaultWeapon = SelectMenuControl::RANDOM_NOT_LEGENDARY;
  setup->Commit();
  EXPECT_EQ(NextFight().sides[0].controller, ControllerKind::basicAIController);
  EXPECT_EQ(NextFight().sides[1].controller, ControllerKind::advancedAIController);
  EXPECT_FLOAT_EQ(NextFight().sides[1].aiReactionTime, 0.3f);
  EXPECT_EQ(NextFight().sides[0].weaponId, 0) << "the only owned weapon";
  EXPECT_EQ(setup->p1DefaultWeapon, 0) << "the draw is kept in the record";
  EXPECT_LE(NextFight().sides[1].weaponId, 2) << "up to epic: never the boss weapon";
}

TEST_F(QuickMatchTest, TheDifficultyBandFollowsTheHealthRatio) {
  eng::Text* word = Create("Word")->AddComponent<eng::Text>();
  MakeSetup()->difficultyText = word;
  // The word depends on player 2's health divided by this. At 100 the cases read as percentages:
  // 145 is a ratio of 1.45 and still Normal, 225 is still Extreme and 226 no longer.
  NextFight().sides[0].health = 100;
  const struct {
    float health;
    const char* word;
  } cases[] = {{95, "Easy"}, {100, "Normal"}, {145, "Normal"}, {175, "Hard"}, {225, "Extreme"}, {226, "Impossible"}};
  for (const auto& c : cases) {
    setup->p2Health = c.health;
    Frames(1);
    EXPECT_EQ(word->text, c.word) << c.health;
  }
  setup->p2Health = 100;
  Frames(1);
  EXPECT_EQ(word->color, (eng::Color{1, 0.8f, 0, 1}));
  // A ratio of 1 lies 0.05 above the 0.95 of the Easy case, out of the 1.3 between 0.95 and 2.25.
  // Scaled into the range 0.2 to 1, that gives about 0.23.
  EXPECT_FLOAT_EQ(setup->Percentage(), 0.05f / 1.3f * 0.8f + 0.2f);
}

}  // namespace
}  // namespace test
