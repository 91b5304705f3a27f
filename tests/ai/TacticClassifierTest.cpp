#include <gtest/gtest.h>

#include "ai/TacticClassifier.h"
#include "ai/WinTables.h"

namespace {

/// A fighter at (x, y) leaning clockwise by `lean` degrees (negative: counter-clockwise), drawn
/// facing right (facing +1) or mirrored to face left (-1).
FighterPose Leaning(float x, float y, float lean, float facing = 1) {
  return {{x, y}, eng::WrapDegrees(-lean), lean, facing};
}

TEST(TacticClassifierTest, FacingFollowsTheRotatedXAxis) {
  struct Case {
    FighterPose target, other;
    bool facing;
  } cases[] = {
      {Leaning(-5, 1, 0), Leaning(5, 1, 0), true},  // upright faces whatever lies to its right
      {Leaning(5, 1, 0), Leaning(-5, 1, 0), false},
      {Leaning(5, 1, -180), Leaning(-5, 1, 0), true},   // upside down faces left
      {Leaning(0, 1, -90), Leaning(0, 6, 0), true},     // tipped over to the left: x axis points up
      {Leaning(0, 1, -90), Leaning(5, 1, 0), false},    // straight across the axis: not facing
      {Leaning(5, 1, 0, -1), Leaning(-5, 1, 0), true},  // mirrored upright faces whatever lies to its left
      {Leaning(-5, 1, 0, -1), Leaning(5, 1, 0), false},
      {Leaning(-5, 1, -180, -1), Leaning(5, 1, 0), true},  // mirrored and upside down faces right
      {Leaning(0, 1, 90, -1), Leaning(0, 6, 0), true},     // mirrored, tipped over to the right
  };
  for (const auto& c : cases)
    EXPECT_EQ(TacticClassifier::IsFacing(c.target, c.other), c.facing)
        << "target at " << c.target.position.x << "," << c.target.position.y << " rotation " << c.target.rotation;
}

TEST(TacticClassifierTest, TypeAndSignFactorFromWhoFacesWhom) {
  // Target upright at 0 so the facing depends on where the other stands and how it leans.
  struct Case {
    FighterPose target, other;
    TacticType type;
    float factor;
  } cases[] = {
      {Leaning(-5, 1, 30), Leaning(5, 1, -180), TacticType::attack, 1},  // both face each other
      {Leaning(-5, 1, -30), Leaning(5, 1, -180), TacticType::attack, -1},
      {Leaning(5, 1, 30), Leaning(-5, 1, -180), TacticType::attack, -1},  // both face away
      {Leaning(-5, 1, 30), Leaning(5, 1, 0), TacticType::chase, 1},       // target faces, other away
      {Leaning(5, 1, 30), Leaning(-5, 1, 0), TacticType::escape, -1},     // other faces, target away
      {Leaning(-5, 1, 0), Leaning(5, 1, 0), TacticType::chase, 1},        // working angle 0 counts as +
      {Leaning(5, 1, 0), Leaning(-5, 1, 0), TacticType::escape, -1},
  };
  for (const auto& c : cases) {
    float factor = 0;
    EXPECT_EQ(TacticClassifier::GetTacticType(c.target, c.other, factor), c.type) << c.target.workingAngle;
    EXPECT_EQ(factor, c.factor) << c.target.workingAngle;
  }
}

TEST(TacticClassifierTest, PostureNumbersAtTheBandEdgesAndHeights) {
  TacticClassifier classifier;
  struct Case {
    float lean, y, factor;
    int attackNumber, escapeNumber;
  } cases[] = {
      {0, 1, 1, 3, 0},                                              // upright on the ground
      {0, 3.85f, 1, 3, 0},                                          // escape needs more than 3.85 below the band
      {0, 3.9f, 1, 3, 1},   {69.9f, 1, 1, 3, 0}, {70, 1, 1, 0, 0},  // inside the band, on the ground
      {70, 3.85f, 1, 1, 0},  // attack counts 3.85 as off the ground, escape uses 4.5 in the band
      {90, 4.5f, 1, 1, 0},  {90, 4.6f, 1, 1, 1}, {110, 1, 1, 0, 0}, {110.1f, 1, 1, 2, 2},  // past the band
      {-120, 1, -1, 2, 2},                                                                 // mirrored by the factor
      {120, 1, -1, 3, 0},  // facing away: always below the band
      {120, 5, -1, 3, 1},
  };
  for (const auto& c : cases) {
    FighterPose pose = Leaning(0, c.y, c.lean);
    EXPECT_EQ(classifier.GetAttackTacticNumber(pose, c.factor), c.attackNumber) << c.lean << " at " << c.y;
    EXPECT_EQ(classifier.GetEscapeTacticNumber(pose, c.factor), c.escapeNumber) << c.lean << " at " << c.y;
  }
}

TEST(TacticClassifierTest, TwoUprightFightersChaseAndEscape) {
  TacticClassifier classifier;
  FighterPose left = Leaning(-5, 2, 0), right = Leaning(5, 2, 0);
  Tactic opponent = classifier.GetTactic(right, left);
  EXPECT_TRUE(opponent.isValid);
  EXPECT_EQ(opponent.type, TacticType::escape);
  EXPECT_EQ(opponent.number, 0);
  Tactic own = classifier.GetTactic(left, right);
  EXPECT_EQ(own.type, TacticType::chase);
  EXPECT_EQ(own.number, 3);  // upright is below the band
  auto row = WinTables::GetWinTableRow(TacticType::chase, opponent.number, true);
  EXPECT_EQ(std::vector<float>(row.begin(), row.end()), (std::vector<float>{1, 0, 1, 0}));
}

TEST(TacticClassifierTest, TwoUprightFightersDrawnFacingEachOtherBothAttack) {
  // How a fight starts: the fighter on the right is mirrored to face the one on the left.
  TacticClassifier classifier;
  FighterPose left = Leaning(-7.5f, 2, 0), right = Leaning(7.5f, 2, 0, -1);
  for (auto [target, other] : {std::pair{left, right}, std::pair{right, left}}) {
    Tactic t = classifier.GetTactic(target, other);
    EXPECT_EQ(t.type, TacticType::attack) << "target at " << target.position.x;
    EXPECT_EQ(t.number, 3) << "upright is below the band";
  }
}

TEST(TacticClassifierTest, WinTableRowsExistOnlyForPostureNumbers) {
  EXPECT_EQ(WinTables::GetWinTableRow(TacticType::attack, 3, true).size(), 4u);
  EXPECT_EQ(WinTables::GetWinTableRow(TacticType::escape, 3, false).size(), 3u);
  EXPECT_TRUE(WinTables::GetWinTableRow(TacticType::chase, 3, true).empty());
  EXPECT_TRUE(WinTables::GetWinTableRow(TacticType::attack, -1, true).empty());
  // The two sets differ: long attack row 0 is (1, 0.5, 1, 0), short (0, 0.5, 1, 0).
  EXPECT_EQ(WinTables::GetWinTableRow(TacticType::attack, 0, true)[0], 1);
  EXPECT_EQ(WinTables::GetWinTableRow(TacticType::attack, 0, false)[0], 0);
}

}  // namespace
