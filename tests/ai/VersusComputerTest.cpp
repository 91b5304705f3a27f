/*
 * Clicks the home menu's versus button in a booted engine and checks the fight that follows: Hills
 * is active, fighter 0 has the human controller and fighter 1 the computer's, with a reaction time
 * of 0.2.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "ai/AdvancedAIController.h"
#include "engine/ui/Button.h"
#include "fighter/Ninja.h"
#include "fighter/P1NinjaController.h"
#include "match/GameControl.h"

namespace {

class VersusComputerTest : public test::EngineFixture {};

TEST_F(VersusComputerTest, HomeButtonStartsPlayerOneAgainstTheTacticalAI) {
  engine->Boot();
  engine->LoadSceneNow("Home");
  eng::GameObject* button = scene().Find("Canvas/VersusComputer");
  ASSERT_NE(button, nullptr);
  button->GetComponent<eng::Button>()->Click();
  // The scene change must be complete after this single frame.
  Frames(1);
  ASSERT_EQ(engine->ActiveSceneName(), "Hills");
  GameControl* match = GameControl::Instance();
  ASSERT_TRUE(match && match->Fighter(0) && match->Fighter(1));
  EXPECT_NE(match->Fighter(0)->GetComponent<P1NinjaController>(), nullptr);
  auto* ai = match->Fighter(1)->GetComponent<AdvancedAIController>();
  ASSERT_NE(ai, nullptr);
  EXPECT_FLOAT_EQ(ai->reactionTime, 0.2f);
}

}  // namespace
