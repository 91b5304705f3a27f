/*
 * Checks how the fighting AI draws a tactic, keeps or drops it, and learns from hits. A move is
 * drawn in proportion to its table value times its learnt score, so the draw tests count many
 * seeded draws, while the learning tests compare whole score rows. The fixture's tests call a
 * TacticalMind that carries its tactic, its scores and a penalty flag from one call to the next,
 * which is why many steps set mind.tactic first.
 */
#include <gtest/gtest.h>

#include <array>

#include "ai/TacticalMind.h"
#include "engine/core/Random.h"

namespace {

// Keeps the two angles of a pose in step: a lean of 70 becomes workingAngle 70 and rotation -70,
// wrapped.
FighterPose Leaning(float x, float y, float lean, float facing = 1) {
  return {{x, y}, eng::WrapDegrees(-lean), lean, facing};
}

std::vector<int> Scores(const TacticEffectiveness& e, TacticType type) {
  auto s = e.Of(type);
  return {s.begin(), s.end()};
}

TEST(TacticDrawTest, WeightsAreTableValueTimesEffectiveness) {
  eng::Random::Seed(12345);
  const float row[] = {1, 0.5f, 1, 0};
  // With equal scores the weights are the row itself, 1 + 0.5 + 1 + 0 = 2.5, which gives shares of
  // 0.4, 0.2, 0.4 and 0.
  const int effectiveness[] = {1, 1, 1, 1};
  constexpr int DRAWS = 20000;
  std::array<int, 4> counts{};
  for (int i = 0; i < DRAWS; ++i)
    ++counts[static_cast<size_t>(TacticEffectiveness::GetRandomTacticNumber(row, effectiveness))];
  EXPECT_NEAR(counts[0] / double(DRAWS), 0.4, 0.015);
  EXPECT_NEAR(counts[1] / double(DRAWS), 0.2, 0.015);
  EXPECT_NEAR(counts[2] / double(DRAWS), 0.4, 0.015);
  EXPECT_EQ(counts[3], 0);

  // The weights are now 3, 0.5, 1 and 0, together 4.5; the score of 5 multiplies a zero.
  const int learnt[] = {3, 1, 1, 5};
  counts = {};
  for (int i = 0; i < DRAWS; ++i)
    ++counts[static_cast<size_t>(TacticEffectiveness::GetRandomTacticNumber(row, learnt))];
  EXPECT_NEAR(counts[0] / double(DRAWS), 3 / 4.5, 0.015);
  EXPECT_EQ(counts[3], 0) << "a zero table value stays zero however much was learnt";
}

TEST(TacticDrawTest, AllZeroWeightsGiveTheFirstMove) {
  const float row[] = {0, 0, 0};
  // The scores differ so that a fallback to the best learnt move would give 1 and fail.
  const int effectiveness[] = {1, 4, 2};
  for (int i = 0; i < 50; ++i) EXPECT_EQ(TacticEffectiveness::GetRandomTacticNumber(row, effectiveness), 0);
}

TEST(TacticLearningTest, PenaltyAtTheFloorRaisesTheOthers) {
  TacticEffectiveness e(1);
  e.IncreaseTacticEffectiveness({true, TacticType::attack, 1});
  e.IncreaseTacticEffectiveness({true, TacticType::attack, 1});
  e.IncreaseTacticEffectiveness({true, TacticType::attack, 2});
  ASSERT_EQ(Scores(e, TacticType::attack), (std::vector<int>{1, 3, 2, 1}));
  // Move 0 already stands at the floor of 1, so the other three go up by one instead. The tactic
  // is no longer valid, yet it still takes the blame.
  e.DecreaseTacticEffectiveness({false, TacticType::attack, 0});
  EXPECT_EQ(Scores(e, TacticType::attack), (std::vector<int>{1, 4, 3, 2}));
  // At 4 the move is above the floor, so it alone loses a point.
  e.DecreaseTacticEffectiveness({false, TacticType::attack, 1});
  EXPECT_EQ(Scores(e, TacticType::attack), (std::vector<int>{1, 3, 3, 2}));
  EXPECT_EQ(Scores(e, TacticType::escape), (std::vector<int>{1, 1, 1})) << "types learn apart";
  EXPECT_EQ(Scores(e, TacticType::chase), (std::vector<int>{1, 1, 1, 1}));
}

TEST(TacticLearningTest, NoTacticChosenYetChangesNothing) {
  // Starting from 2 leaves room below, so a penalty applied by mistake would show as a 1.
  TacticEffectiveness e(2);
  e.DecreaseTacticEffectiveness(Tactic{});
  e.IncreaseTacticEffectiveness(Tactic{});
  EXPECT_EQ(Scores(e, TacticType::attack), (std::vector<int>{2, 2, 2, 2}));
}

class TacticalMindTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Random::Seed(7);
    mind.Begin(1);
  }
  TacticalMind::Situation Fight() const {
    // The AI on the left chasing an upright opponent on the ground: long chase row 0 (1, 0, 1, 0).
    return {Leaning(-5, 2, 0), Leaning(5, 2, 0), false, true, false};
  }
  TacticalMind mind;
};

TEST_F(TacticalMindTest, ChasingAnUprightOpponentDrawsMoveZeroOrTwo) {
  std::array<int, 4> counts{};
  for (int i = 0; i < 2000; ++i) {
    // Without this the first drawn move, worth 1 in the row, would be kept and the loop would
    // count one draw 2000 times.
    mind.tactic.isValid = false;
    mind.Process(Fight());
    ASSERT_TRUE(mind.tactic.isValid);
    ASSERT_EQ(mind.tactic.type, TacticType::chase);
    ++counts[static_cast<size_t>(mind.tactic.number)];
  }
  EXPECT_EQ(counts[1] + counts[3], 0);
  EXPECT_NEAR(counts[0] / 2000.0, 0.5, 0.05);
}

TEST_F(TacticalMindTest, ATacticIsKeptOnlyAboveHalf) {
  // Opponent upright in the air on the right facing away: AI chases, opponent escape number 1:
  // long chase row 1 is (0.5, 1, 0, 1).
  TacticalMind::Situation s = Fight();
  s.opponent = Leaning(5, 6, 0);
  mind.tactic = {true, TacticType::chase, 1};
  EXPECT_EQ(mind.CalculateBestTactic(s.own, s.opponent).number, 1) << "1 > 0.5 keeps it";

  int redrawnToOthers = 0;
  for (int i = 0; i < 200; ++i) {
    mind.tactic = {true, TacticType::chase, 0};  // exactly 0.5: always a fresh draw
    Tactic next = mind.CalculateBestTactic(s.own, s.opponent);
    EXPECT_TRUE(next.isValid);
    if (next.number != 0) ++redrawnToOthers;
  }
  EXPECT_GT(redrawnToOthers, 100) << "a draw from (0.5, 1, 0, 1) picks move 0 a fifth of the time";

  mind.tactic = {true, TacticType::attack, 1};  // a different type is replaced even at a high value
  EXPECT_EQ(mind.CalculateBestTactic(s.own, s.opponent).type, TacticType::chase);
  mind.tactic = {false, TacticType::chase, 1};  // and so is a tactic no longer running
  // Equal scores leave the odds to the row: move 1 comes up with 1 / 2.5 = 0.4, so fifty draws of
  // it in a row are practically impossible.
  mind.effectiveness = TacticEffectiveness(1);
  bool drewAnother = false;
  for (int i = 0; i < 50 && !drewAnother; ++i) drewAnother = mind.CalculateBestTactic(s.own, s.opponent).number != 1;
  EXPECT_TRUE(drewAnother);
}

TEST_F(TacticalMindTest, AFighterOnItsSideOrHeadDropsItsTacticAndGetsUp) {
  // Propped on its head on the right, mirrored, after a hit: it faces away from the upright
  // opponent, which chases it; long escape row 3 (0.5, 0, 1) would keep escape 2 for ever.
  TacticalMind::Situation s{Leaning(20.8f, 2.2f, 178, -1), Leaning(7.9f, 1.7f, 0, 1), false, true, false};
  // The leans are almost upside down and one degree past the band's edge of 70, to both sides.
  for (float lean : {178.0f, -178.0f, 71.0f, -71.0f}) {
    s.own.workingAngle = lean;
    s.own.rotation = eng::WrapDegrees(-lean);
    mind.tactic = {true, TacticType::escape, 2};
    EXPECT_EQ(mind.Process(s), TacticalMind::Lean::getUp) << lean;
    EXPECT_FALSE(mind.tactic.isValid) << lean;
  }
  s.own = Leaning(20.8f, 1.7f, 70, -1);  // the band's edge still counts as on its feet
  mind.tactic = {true, TacticType::attack, 0};
  EXPECT_EQ(mind.Process(s), TacticalMind::Lean::keep);
  EXPECT_TRUE(mind.tactic.isValid);

  Tactic running = mind.tactic;  // a hurt opponent still credits the running tactic
  s.own = Leaning(20.8f, 2.2f, 178, -1);
  s.opponentFrozenOrInvincible = true;
  // Getting up wins over the away lean that a hurt opponent otherwise brings, but the tactic is
  // still credited before it is dropped.
  EXPECT_EQ(mind.Process(s), TacticalMind::Lean::getUp);
  EXPECT_EQ(mind.effectiveness.Of(running.type)[static_cast<size_t>(running.number)], 2);
}

TEST_F(TacticalMindTest, OpponentHurtCreditsTheRunningTacticOnce) {
  mind.Process(Fight());
  Tactic running = mind.tactic;
  TacticalMind::Situation hurt = Fight();
  hurt.opponentFrozenOrInvincible = true;
  // The first call credits the tactic and drops it; the next two find none running, so the score
  // ends at 2 and not 4.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(mind.Process(hurt), TacticalMind::Lean::away);
  EXPECT_FALSE(mind.tactic.isValid);
  EXPECT_EQ(mind.effectiveness.Of(running.type)[static_cast<size_t>(running.number)], 2);
}

TEST_F(TacticalMindTest, OwnHurtBlamesTheLastTacticOncePerHurt) {
  mind.Process(Fight());
  Tactic blamed = mind.tactic;
  ASSERT_EQ(blamed.type, TacticType::chase);
  TacticalMind::Situation hurt = Fight();
  hurt.ownHurt = true;
  hurt.inAttackRange = false;  // out of range the tactic is dropped, yet it still takes the blame
  for (int i = 0; i < 3; ++i) EXPECT_EQ(mind.Process(hurt), TacticalMind::Lean::towards);
  // The blamed move was at the floor of 1, so the penalty lifted the other three to 2; the flag
  // kept the second and third call from repeating it.
  std::vector<int> once(4, 2);
  once[static_cast<size_t>(blamed.number)] = 1;
  EXPECT_EQ(Scores(mind.effectiveness, TacticType::chase), once);
  EXPECT_TRUE(mind.effectivenessDecreased);

  TacticalMind::Situation calm = Fight();
  // Out of range no new tactic is drawn, so the next hurt blames the same move again.
  calm.inAttackRange = false;
  mind.Process(calm);
  EXPECT_FALSE(mind.effectivenessDecreased) << "a decision while not hurt re-arms the penalty";
  mind.Process(hurt);
  std::vector<int> twice(4, 3);
  twice[static_cast<size_t>(blamed.number)] = 1;
  EXPECT_EQ(Scores(mind.effectiveness, TacticType::chase), twice);
}

TEST_F(TacticalMindTest, HurtBeforeAnyTacticOnlySetsTheFlag) {
  TacticalMind::Situation hurt = Fight();
  hurt.inAttackRange = false;
  hurt.ownHurt = true;
  mind.Process(hurt);
  EXPECT_TRUE(mind.effectivenessDecreased);
  EXPECT_FALSE(mind.tactic.isValid);
  for (TacticType type : {TacticType::attack, TacticType::escape, TacticType::chase})
    for (int score : mind.effectiveness.Of(type)) EXPECT_EQ(score, 1);
}

}  // namespace
