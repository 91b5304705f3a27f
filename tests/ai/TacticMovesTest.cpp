/*
 * Checks the move logic from plain values, without an engine or a scene. Each frame hands a
 * tactic, ground contact, frame time, tilt and the two x positions to ExecuteMove, which updates
 * the state it is given. The jump timer lives in TacticMoves and the state carries over between
 * calls, so the order of ground and airborne frames matters. The decision timer and the get-up
 * move are tested separately, each from its own inputs.
 */
#include <gtest/gtest.h>

#include "ai/DecisionTiming.h"
#include "ai/TacticMoves.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

class TacticMovesTest : public ::testing::Test {
 protected:
  /// One frame of a move for a fighter at x = 0 with the opponent at x = 5.
  AIState Frame(const Tactic& tactic, bool onGround, float workingAngle = 0) {
    moves.ExecuteMove(tactic, {onGround, FRAME, workingAngle, 0, 5}, state);
    return state;
  }
  /// Airborne frames holding jump, after one frame on the ground.
  int HeldFrames(const Tactic& tactic) {
    // The ground frame has to come first: it starts the jump and restarts the timer, so one test
    // can measure several jumps in a row.
    EXPECT_EQ(Frame(tactic, true), AIState::jump);
    // The limit of 1000 ends the loop for a move that never lets go of jump.
    int held = 0;
    while (Frame(tactic, false) == AIState::jump && held < 1000) ++held;
    return held;
  }
  TacticMoves moves;
  AIState state = AIState::none;
};

TEST_F(TacticMovesTest, LongJumpHoldsForItsTimeThenLeansByTilt) {
  const Tactic attack1{true, TacticType::attack, 1};
  // The ground frame counts one frame; the hold then runs until 0.5 s are gathered.
  EXPECT_EQ(HeldFrames(attack1), 29);
  EXPECT_EQ(state, AIState::right) << "upright: lean towards the opponent";
  EXPECT_EQ(Frame(attack1, false, 91), AIState::left) << "past 90 degrees of tilt it leans away";
  EXPECT_EQ(Frame(attack1, false, -91), AIState::left);
  EXPECT_EQ(Frame(attack1, false, 90), AIState::right);
  EXPECT_EQ(Frame(attack1, true), AIState::jump) << "back on the ground it takes off again";
  // The timer restarts on the ground instead of adding to the earlier jump, and already holds this
  // one frame.
  EXPECT_FLOAT_EQ(moves.jumpTimer, FRAME);
  EXPECT_EQ(HeldFrames({true, TacticType::chase, 1}), 29) << "chase 1 is the same move";
}

TEST_F(TacticMovesTest, ShortJumpAndEscapeJump) {
  // 0.2 s is 12 frames, of which one is spent on the ground and 11 in the air.
  EXPECT_EQ(HeldFrames({true, TacticType::attack, 2}), 11);  // 0.2 s
  EXPECT_EQ(state, AIState::right);
  EXPECT_EQ(HeldFrames({true, TacticType::escape, 1}), 11);
  EXPECT_EQ(state, AIState::right);
  EXPECT_EQ(HeldFrames({true, TacticType::escape, 2}), 29);
  EXPECT_EQ(state, AIState::left) << "the escape jump leans away, tilted or not";
}

TEST_F(TacticMovesTest, LeanMovesAndMovesThatDoNotExist) {
  struct Case {
    Tactic tactic;
    AIState expected;
  } cases[] = {
      {{true, TacticType::attack, 0}, AIState::right}, {{true, TacticType::attack, 3}, AIState::left},
      {{true, TacticType::escape, 0}, AIState::right}, {{true, TacticType::chase, 0}, AIState::right},
      {{true, TacticType::chase, 3}, AIState::left},   {{true, TacticType::escape, 3}, AIState::jump},
      {{true, TacticType::attack, -1}, AIState::jump},
  };
  for (const auto& c : cases) {
    // Starting from jump shows which tactics leave the state alone: escape 3 and attack -1 are not
    // moves, so jump remains, while the lean moves overwrite it.
    state = AIState::jump;
    EXPECT_EQ(Frame(c.tactic, false), c.expected) << static_cast<int>(c.tactic.type) << "/" << c.tactic.number;
  }
  EXPECT_EQ(LeanTowards(0, 0), AIState::left) << "equal x leans left";
  EXPECT_EQ(LeanAway(0, 0), AIState::right);
}

TEST(DecisionTimingTest, EveryThirtiethFrameAt60AndAgainAfterALongFrame) {
  float gathered = 0;
  std::vector<int> decisions;
  for (int frame = 1; frame <= 120; ++frame)
    if (DecisionDue(gathered, 0.5f, FRAME)) decisions.push_back(frame);
  EXPECT_EQ(decisions, (std::vector<int>{30, 60, 90, 120}));

  gathered = 0;
  // 1.2 s leaves 0.7 s. The next frame brings this to about 0.717 s and takes 0.5 s off again; the
  // frame after that has only about 0.233 s and is not due.
  EXPECT_TRUE(DecisionDue(gathered, 0.5f, 1.2f));
  EXPECT_FLOAT_EQ(gathered, 0.7f) << "one interval taken off, not two";
  EXPECT_TRUE(DecisionDue(gathered, 0.5f, FRAME));
  EXPECT_FALSE(DecisionDue(gathered, 0.5f, FRAME));
}

TEST(TacticMovesGetUpTest, JumpsOffTheGroundElseTurnsTheShortWayUp) {
  struct Case {
    bool onGround;
    float workingAngle;
    AIState state;
  } cases[] = {
      {true, 95, AIState::jump},     {true, -178, AIState::jump},  // the body on the ground: jump
      {false, 178, AIState::left},   {false, 80, AIState::left},   // tipped clockwise: turn back counter-clockwise
      {false, -178, AIState::right}, {false, -80, AIState::right},
  };
  for (const auto& c : cases) {
    AIState state = AIState::none;
    // On the ground the angle does not matter. In the air its sign picks the side: 178 degrees
    // goes back to the left, -178 to the right, each the shorter way to upright.
    TacticMoves::GetUp({c.onGround, FRAME, c.workingAngle, 0, 5}, state);
    EXPECT_EQ(state, c.state) << c.onGround << " " << c.workingAngle;
  }
}

}  // namespace
