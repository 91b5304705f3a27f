/*
 * Boots the game and checks the objects that hold its record between scenes: the fight set-up, the
 * wallet and the back key. Tests change a field through its service, then load a scene, press a
 * key or assign by name, and read the result back through the service. Several tests stop time
 * first, because leaving a scene has to set it running again. Key presses take effect when a frame
 * runs, so a frame follows each press before anything is checked.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/FieldAssignment.h"
#include "engine/core/Services.h"
#include "engine/runtime/Engine.h"
#include "match/BackKey.h"
#include "match/DuelFixture.h"
#include "match/TimeController.h"
#include "progression/SuitManager.h"

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class GamePiecesTest : public test::DuelFixture {};

TEST_F(GamePiecesTest, ASecondFightSetupRemovesItselfAndTheFirstKeepsItsValues) {
  NextFight().sides[1].health = 42;
  // Kept as a pointer, so the check below can tell the first set-up from a newcomer with equal
  // values.
  FightSetup* first = &NextFight();
  Create("Another")->AddComponent<FightSetup>();
  // The second set-up's removal must be complete before the count below.
  Frames(1);
  EXPECT_EQ(eng::Service<FightSetup>::Find(), first);
  EXPECT_EQ(eng::FindObjectsOfType<FightSetup>().size(), 1u);
  EXPECT_EQ(NextFight().sides[1].health, 42);
}

// Each side's set-up keeps the names data and recorded fights give it; the damage factor is
// also read by the name it had before, and every piece by the name of the record it was part of.
TEST_F(GamePiecesTest, EveryPieceIsSetByTheNamesDataGiveIt) {
  // In these names p1 is side 0 and p2 is side 1. The cases share one scene with no reset between
  // them, which works because each sets a different field.
  const struct {
    const char* assignment;
    std::function<bool()> holds;
  } cases[] = {
      {"FightSetup.p2Health=42", [this] { return NextFight().sides[1].health == 42; }},
      {"GameState.p1SuitId=3", [this] { return NextFight().sides[0].suitId == 3; }},
      {"GameState.equippedWeaponID=2", [this] { return Funds().equippedWeaponID == 2; }},
      {"GameState.backScene=Dojo", [] { return eng::Service<BackKey>::Get().backScene == "Dojo"; }},
      {"FightSetup.tc=null", [this] { return NextFight().timeController == nullptr; }},
      {"GameState.p2Controller=EmptyController",
       [this] { return NextFight().sides[1].controller == ControllerKind::emptyController; }},
      {"FightSetup.p1DamageFactor=0.5", [this] { return NextFight().sides[0].damageFactor == 0.5f; }},
      {"GameState.p2AttackPercentage=0.6", [this] { return NextFight().sides[1].damageFactor == 0.6f; }},
  };
  for (const auto& c : cases) {
    // An empty optional means the assignment was accepted; the check after it shows that the value
    // reached the right field.
    EXPECT_EQ(eng::AssignField(scene(), c.assignment), std::nullopt) << c.assignment;
    EXPECT_TRUE(c.holds()) << c.assignment;
  }
}

TEST_F(GamePiecesTest, TheRecordSurvivesSceneLoads) {
  NextFight().sides[0].suitId = 3;
  engine->LoadSceneNow("Home");
  engine->LoadSceneNow("GameOver");
  ASSERT_NE(eng::Service<FightSetup>::Find(), nullptr);
  EXPECT_EQ(NextFight().sides[0].suitId, 3);
  EXPECT_NE(NextFight().timeController, nullptr);
}

TEST_F(GamePiecesTest, ThePhonesBackKeyQuitsFromHomeAndLeadsHomeFromElsewhere) {
  engine->LoadSceneNow("GameOver");
  // Stopped on purpose, so the check for 1 below proves that leaving restarts time.
  eng::Time::SetTimeScale(0);
  Press("Back");
  Frames(1);
  // Without the release, the second press further down would not be a new one.
  Release("Back");
  Frames(1);
  EXPECT_EQ(engine->ActiveSceneName(), "Home");
  EXPECT_EQ(eng::Time::TimeScale(), 1);
  EXPECT_FALSE(engine->QuitRequested());
  Press("Back");
  Frames(1);
  EXPECT_TRUE(engine->QuitRequested());
}

TEST_F(GamePiecesTest, EscapeOnHomeAsksBeforeQuitting) {
  engine->LoadSceneNow("Home");
  Frames(1);
  // The question starts inactive, so the lookup by path has to reach inactive objects too.
  eng::GameObject* question = scene().Find("Canvas/QuitQuestion");
  ASSERT_NE(question, nullptr);
  EXPECT_FALSE(question->ActiveSelf());
  for (bool shown : {true, false}) {
    Press("Escape");
    Frames(1);
    Release("Escape");
    Frames(1);
    EXPECT_EQ(question->ActiveSelf(), shown) << "Escape again takes the question away";
    EXPECT_FALSE(engine->QuitRequested());
  }
}

TEST_F(GamePiecesTest, TheBackKeyDuringTheCountdownLeavesWithTimeRunning) {
  StartFight();
  Frames(30);
  // Makes sure the countdown is still holding time at 0 when the key goes down.
  ASSERT_EQ(eng::Time::TimeScale(), 0);
  Press("Back");
  Frames(2);
  EXPECT_EQ(engine->ActiveSceneName(), "Home");
  EXPECT_EQ(eng::Time::TimeScale(), 1);
}

TEST_F(GamePiecesTest, AnUnknownSuitFallsBackToTheFirstSuitsFighter) {
  NextFight().sides[0].suitId = 999;
  // The other side tests the weapon fallback, where any weapon will do as long as one is found.
  NextFight().sides[1].weaponId = 999;
  EXPECT_EQ(NextFight().GetP1Ninja().name, eng::Service<SuitManager>::Get().allSuits.front().ninja.name);
  EXPECT_FALSE(NextFight().GetP2Weapon().Empty());
}

TEST_F(GamePiecesTest, ControllerGettersHandBackTheReactionTime) {
  NextFight().sides[1].controller = ControllerKind::basicAIController;
  NextFight().sides[1].aiReactionTime = 0.3f;
  // Starts at 0 so that the 0.3 can only have come from the getter, which fills it by reference.
  float reaction = 0;
  EXPECT_EQ(NextFight().GetP2Controller(reaction), ControllerKind::basicAIController);
  EXPECT_FLOAT_EQ(reaction, 0.3f);
}

TEST_F(GamePiecesTest, AFreshPackageIsEmpty) {
  GameOverPackage package;
  EXPECT_EQ(package.weapon, 0);
  EXPECT_FALSE(package.won);
  EXPECT_FALSE(package.hasCutscene);
  EXPECT_TRUE(package.winObjectToSpawn.Empty());
  EXPECT_TRUE(package.displayText.empty());
}

}  // namespace
