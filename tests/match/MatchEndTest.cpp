/*
 * Plays duels to their end and checks what a death sets off: slowed time, the result banner, the
 * change of scene, then rewards and saved progress. Two tests check the banner texts and the win
 * rule as plain tables; the others start a fight, skip the countdown and bring a fighter down by
 * key presses or direct damage. Rewards are put in the result package before the fight starts. The
 * outcome is then read from that package, the funds and the save, which can still be read once the
 * fight scene has gone.
 */
#include <gtest/gtest.h>

#include "engine/core/Services.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Text.h"
#include "match/CameraTracker.h"
#include "match/DuelFixture.h"
#include "match/GameOverText.h"
#include "match/TimeController.h"
#include "progression/SaveGame.h"

namespace {

using K = ControllerKind;

class MatchEndTest : public test::DuelFixture {
 protected:
  /// Player 1 keeps attacking the way a player would: lean into the opponent, let go, now and
  /// then a jump.
  void AttackWithPlayerOne(int frame) {
    // The pattern repeats every 120 frames, as three cycles of 40. Frames 0 to 13 of each cycle
    // lean and the rest let go. In the third cycle frames 80 to 91 hold both keys, which is the
    // jump, and frames 92 and 93 lean again.
    int t = frame % 40;
    bool jump = (frame / 40) % 3 == 2 && t < 12;
    // Worked out anew each frame, so the lean turns round once the fighters have passed each
    // other.
    bool toRight = P2().transform().Position().x > P1().transform().Position().x;
    bool lean = t < 14;
    engine->input().KeyEvent("A", jump || (lean && !toRight));
    engine->input().KeyEvent("D", jump || (lean && toRight));
  }
  // Null until the match has put a banner up, so tests wait for it before they read its text.
  GameOverText* Banner() { return eng::FindObjectOfType<GameOverText>(); }
  /// Runs until the scene changes; returns the game seconds that took.
  double UntilSceneChange(float maxSeconds) {
    double start = eng::Time::GameTime();
    // The result of the wait is dropped: if time runs out the scene is still "Hills", and the
    // caller's own check of the scene or result fails.
    RunUntil([&] { return engine->ActiveSceneName() != "Hills"; }, maxSeconds);
    return eng::Time::GameTime() - start;
  }
};

TEST_F(MatchEndTest, TheBannerNamesTheWinnerOrATie) {
  GameOverText banner;
  // "You Win!" and "You Lose" belong to a human player 1 against the computer. The other line-ups
  // name the winner by number, and equal flags, both set or both clear, give a tie.
  struct Case {
    bool p1Won, p2Won, p1IsAI, p2IsAI;
    const char* text;
  } cases[] = {
      {true, false, false, true, "You Win!"},
      {false, true, false, true, "You Lose"},
      {true, true, false, true, "Tie!"},
      {false, false, false, true, "Tie!"},
      {true, false, false, false, "Player 1 Wins!"},
      {false, true, false, false, "Player 2 Wins!"},
      {true, true, false, false, "Tie!"},
      {false, true, true, true, "Player 2 Wins!"},
      {true, false, true, false, "Player 1 Wins!"},
      {false, false, true, true, "Tie!"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(banner.SetText(c.p1Won, c.p2Won, c.p1IsAI, c.p2IsAI), c.text)
        << c.p1Won << c.p2Won << " AI " << c.p1IsAI << c.p2IsAI;
}

TEST_F(MatchEndTest, AFightCountsAsWonForAHumanWinnerOrBetweenTwoHumans) {
  // With one human, that human must win alone, so a tie counts as lost. Two humans give a win even
  // on a tie, and a fight without humans gives none. The empty controller counts as not human.
  struct Case {
    K p1, p2;
    bool p1Won, p2Won, won;
  } cases[] = {
      {K::p1NinjaController, K::advancedAIController, true, false, true},
      {K::p1NinjaController, K::advancedAIController, false, true, false},
      {K::p1NinjaController, K::advancedAIController, true, true, false},
      {K::p1NinjaController, K::p2NinjaController, false, true, true},
      {K::p1NinjaController, K::p2NinjaController, true, true, true},
      {K::basicAIController, K::p2NinjaController, false, true, true},
      {K::basicAIController, K::advancedAIController, true, false, false},
      {K::emptyController, K::basicAIController, false, true, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GameControl::FightWon(c.p1, c.p2, c.p1Won, c.p2Won), c.won)
        << static_cast<int>(c.p1) << " " << static_cast<int>(c.p2) << " " << c.p1Won << c.p2Won;
}

TEST_F(MatchEndTest, PlayerOneAttackingTheDummyEndsInADeathAndTheGameOverSceneFollows) {
  Result().gameOverPackage.gold = 30;
  // -1 stands for no weapon reward, leaving the gold as the reward to check.
  Result().gameOverPackage.weapon = -1;
  int gold = Funds().gold;
  StartFight(K::p1NinjaController, K::emptyController);
  SkipCountdown();
  int frame = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        AttackWithPlayerOne(frame++);
        return P1().Health() <= 0 || P2().Health() <= 0;
      },
      120))
      << "health left " << P1().Health() << " and " << P2().Health();
  // Lets go of whatever the attack pattern was holding when the death came, so no key stays down
  // for the rest of the test.
  engine->input().Reset();
  bool playerOneWon = P2().Health() <= 0;  // the dummy's blade bites too
  EXPECT_EQ(Match().sides[0].won, playerOneWon);
  EXPECT_EQ(Match().sides[1].won, !playerOneWon);
  const char* banner = playerOneWon ? "You Win!" : "You Lose";
  EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 0.25f) << "a death slows time";
  // Both clocks are noted because they drift apart in slow motion. Two real seconds at a quarter
  // speed make 0.5 game seconds, and 1.5 more at full speed make 2, so 3.5 real seconds pass
  // before the banner.
  double deathTime = eng::Time::GameTime();
  double deathReal = eng::Time::RealtimeSinceStartup();
  ASSERT_TRUE(RunUntil([&] { return Banner() != nullptr; }, 10));
  EXPECT_NEAR(eng::Time::GameTime() - deathTime, Match().displayGameOverTextTime, 0.05);
  EXPECT_NEAR(eng::Time::RealtimeSinceStartup() - deathReal, 3.5, 0.1) << "2 s slowed to a quarter, then 1.5 s";
  // The banner object can be found a frame before its text is checked; this frame gives it time to
  // fill the text in.
  Frames(1);
  EXPECT_EQ(Banner()->text->text, banner);
  // Copied while the fight scene is still up, since it is compared after the scene has changed.
  float gameOverTime = Match().gameOverTime;
  double bannerReal = eng::Time::RealtimeSinceStartup();
  UntilSceneChange(10);
  EXPECT_NEAR(eng::Time::GameTime() - deathTime, gameOverTime, 0.05);
  // Time is back at full speed by now, so these 3 seconds are the same on both clocks.
  EXPECT_NEAR(eng::Time::RealtimeSinceStartup() - bannerReal, 3, 0.1);
  EXPECT_EQ(engine->ActiveSceneName(), "GameOver");
  const GameOverPackage& package = Result().gameOverPackage;
  EXPECT_EQ(package.won, playerOneWon);
  EXPECT_EQ(package.displayText, banner);
  EXPECT_EQ(package.sceneName, "Hills");
  EXPECT_EQ(Funds().gold, gold + (playerOneWon ? 30 : 0));
}

TEST_F(MatchEndTest, LosingToTheComputerSavesNothingAndSkipsTheCutscene) {
  Result().gameOverPackage.gold = 30;
  Result().gameOverPackage.hasCutscene = true;
  Result().gameOverPackage.cutsceneName = "Home";
  // Used as a probe: a saved win clears this flag, as the next test shows, so finding it still set
  // means the loss saved nothing.
  eng::Service<SaveGame>::Get().tutorial = true;
  int gold = Funds().gold;
  StartFight(K::p1NinjaController, K::basicAIController);
  SkipCountdown();
  P1().TakeDamage(1000);
  UntilSceneChange(10);
  EXPECT_EQ(engine->ActiveSceneName(), "GameOver");
  EXPECT_EQ(Result().gameOverPackage.displayText, "You Lose");
  EXPECT_FALSE(Result().gameOverPackage.won);
  EXPECT_FALSE(Result().gameOverPackage.hasCutscene);
  EXPECT_EQ(Funds().gold, gold);
  EXPECT_TRUE(eng::Service<SaveGame>::Get().tutorial) << "nothing was saved";
}

TEST_F(MatchEndTest, AWonFightWithACutsceneGoesThereAndGrantsTheRewards) {
  Result().gameOverPackage.silver = 12;
  Result().gameOverPackage.weapon = 2;
  Result().gameOverPackage.hasCutscene = true;
  Result().gameOverPackage.cutsceneName = "Home";
  eng::Service<SaveGame>::Get().tutorial = true;
  int silver = Funds().silver;
  // Two humans, so player 2's victory still pays out and still leads to the cutscene.
  StartFight(K::p1NinjaController, K::p2NinjaController);
  SkipCountdown();
  P1().TakeDamage(1000);
  UntilSceneChange(10);
  EXPECT_EQ(engine->ActiveSceneName(), "Home");
  EXPECT_EQ(Result().gameOverPackage.displayText, "Player 2 Wins!");
  EXPECT_TRUE(Result().gameOverPackage.won) << "two players: a win whoever wins";
  EXPECT_FALSE(Result().gameOverPackage.hasCutscene);
  EXPECT_EQ(Funds().silver, silver + 12);
  // At least 1 rather than exactly 1, because the test does not set the weapon's level beforehand.
  EXPECT_GE(eng::Service<SaveGame>::Get().GetWeaponSave(2).level, 1);
  EXPECT_FALSE(eng::Service<SaveGame>::Get().tutorial);
}

TEST_F(MatchEndTest, BothFallingWithinTheBannerDelayIsATieWithOneBanner) {
  StartFight(K::p1NinjaController, K::p2NinjaController);
  SkipCountdown();
  P2().TakeDamage(1000);
  // Half a second is well short of the banner delay, so the second death comes before the result
  // is announced.
  Seconds(0.5f);
  P1().TakeDamage(1000);
  ASSERT_TRUE(RunUntil([&] { return Banner() != nullptr; }, 10));
  // Gives a second banner, if the second death had caused one, time to appear before they are
  // counted.
  Frames(2);
  EXPECT_EQ(eng::FindObjectsOfType<GameOverText>().size(), 1u);
  EXPECT_EQ(Banner()->text->text, "Tie!");
  UntilSceneChange(10);
  EXPECT_EQ(Result().gameOverPackage.displayText, "Tie!");
  EXPECT_TRUE(Result().gameOverPackage.won);
}

TEST_F(MatchEndTest, AComputerDuelNamesItsWinnerButIsNeverWon) {
  StartFight(K::basicAIController, K::advancedAIController);
  SkipCountdown();
  P1().TakeDamage(1000);
  UntilSceneChange(10);
  EXPECT_EQ(Result().gameOverPackage.displayText, "Player 2 Wins!");
  EXPECT_FALSE(Result().gameOverPackage.won);
}

TEST_F(MatchEndTest, AWinRaisesTheCampaignOrHardcoreProgressAndAwardsThePackageWeapon) {
  // A positive level is a campaign level: winning 7 lifts 5 to 7. A negative one is hardcore and
  // counts downwards: winning -3 moves -1 to -3. Level 0 changes neither. In the weapon column a
  // negative value means no reward and anything else means weapon 4.
  struct Case {
    int activeLevel, current, hardcore, weapon;
    int expectedCurrent, expectedHardcore;
  } cases[] = {{7, 5, -1, -1, 7, -1}, {-3, 5, -1, 0, 5, -3}, {0, 5, -1, 0, 5, -1}};
  for (const Case& c : cases) {
    SaveGame& save = eng::Service<SaveGame>::Get();
    save.currentLevel = c.current;
    save.currentHardcoreLevel = c.hardcore;
    save.GetWeaponSave(4).level = 0;
    NextFight().activeLevel = c.activeLevel;
    // Clears what the previous case's fight left in the package.
    Result().gameOverPackage = GameOverPackage{};
    Result().gameOverPackage.weapon = c.weapon < 0 ? -1 : 4;
    StartFight(K::p1NinjaController, K::basicAIController);
    SkipCountdown();
    P2().TakeDamage(1000);
    UntilSceneChange(10);
    EXPECT_EQ(save.currentLevel, c.expectedCurrent) << c.activeLevel;
    EXPECT_EQ(save.currentHardcoreLevel, c.expectedHardcore) << c.activeLevel;
    EXPECT_EQ(save.GetWeaponSave(4).level, c.weapon < 0 ? 0 : 1) << c.activeLevel;
  }
}

TEST_F(MatchEndTest, AfterTheEndWeaponsNoLongerHurtAndBodiesTumbleTogether) {
  StartFight(K::p1NinjaController, K::basicAIController);
  SkipCountdown();
  P2().TakeDamage(1000);
  // Checked with no frame in between, so the layer changes must happen within the killing blow
  // itself. True here means that the two layers pass through each other.
  EXPECT_TRUE(eng::Physics2D::GetIgnoreLayerCollision(GameControl::ninjaLayerID, GameControl::weaponLayerID));
  EXPECT_FALSE(eng::Physics2D::GetIgnoreLayerCollision(GameControl::ninjaLayerID, GameControl::ninjaLayerID));
  EXPECT_TRUE(Match().cameraTracker->useMaxSize);
}

}  // namespace
