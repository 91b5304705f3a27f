/*
 * Decides what the tactical AI does next and adjusts what it has learnt. Process settles the lean
 * first, choosing, keeping or dropping the tactic on the way, and only then deals with the own
 * fighter's hurt. A dropped tactic keeps its type and number, so it can still be blamed after it
 * has stopped running.
 */
#include "ai/TacticalMind.h"

#include <cmath>

#include "ai/WinTables.h"

namespace {
// A running tactic is kept while its win value against the opponent's posture is above this.
constexpr float KEEP_WIN_VALUE = 0.5f;
}  // namespace

void TacticalMind::Begin(int minEffectiveness) {
  effectiveness = TacticEffectiveness(minEffectiveness);
  tactic = Tactic{};
  longer = true;
  effectivenessDecreased = false;
}

TacticalMind::Lean TacticalMind::Process(const Situation& situation) {
  Lean lean = Lean::keep;
  bool lying = Lying(situation.own);
  if (situation.opponentFrozenOrInvincible) {
    lean = Lean::away;
    // Clearing isValid with the reward means one tactic is paid once, however many decisions the
    // opponent stays frozen or invincible for.
    if (tactic.isValid) {
      effectiveness.IncreaseTacticEffectiveness(tactic);
      tactic.isValid = false;
    }
  } else if (lying) {
    tactic.isValid = false;
  } else if (situation.inAttackRange) {
    tactic = CalculateBestTactic(situation.own, situation.opponent);
  } else {
    tactic.isValid = false;
    lean = Lean::towards;
  }
  // Getting up overrides even running away from a frozen opponent.
  if (lying) lean = Lean::getUp;
  // The flag holds until a decision finds the fighter unhurt, so one lasting hurt costs one
  // penalty.
  if (!situation.ownHurt) {
    effectivenessDecreased = false;
  } else if (!effectivenessDecreased) {
    // The last chosen tactic takes the blame, running or not.
    effectiveness.DecreaseTacticEffectiveness(tactic);
    tactic.isValid = false;
    effectivenessDecreased = true;
  }
  return lean;
}

bool TacticalMind::Lying(const FighterPose& fighter) const {
  return std::fabs(fighter.workingAngle) > FighterPose::SIDEWAYS - classifier.determineMoveRange;
}

Tactic TacticalMind::CalculateBestTactic(const FighterPose& own, const FighterPose& opponent) const {
  int opponentNumber = classifier.GetTactic(opponent, own).number;
  float unused = 1;
  TacticType ownType = TacticClassifier::GetTacticType(own, opponent, unused);
  auto row = WinTables::GetWinTableRow(ownType, opponentNumber, longer);
  // The range check comes before the indexing: the row may be empty, or shorter than the one the
  // old tactic was drawn from. A win value of exactly 0.5 does not keep the tactic.
  bool fits = tactic.number >= 0 && tactic.number < static_cast<int>(row.size()) &&
              row[static_cast<size_t>(tactic.number)] > KEEP_WIN_VALUE;
  if (tactic.isValid && tactic.type == ownType && fits) return tactic;
  return Tactic{true, ownType, TacticEffectiveness::GetRandomTacticNumber(row, effectiveness.Of(ownType))};
}
