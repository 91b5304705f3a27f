#pragma once
#include <array>
#include <span>
#include <vector>

#include "ai/Tactic.h"

/// What the tactical AI has learnt in this match: one score per move of each tactic type.
/// A move that was running when the opponent got hurt gains a point; the move blamed for the
/// AI's own hurt loses one, never going below the floor.
class TacticEffectiveness {
 public:
  /// Every score starts at the floor.
  explicit TacticEffectiveness(int minEffectiveness = 1);

  void IncreaseTacticEffectiveness(const Tactic& tactic);
  /// Above the floor the blamed move loses a point; at the floor every other move of its type gains one.
  void DecreaseTacticEffectiveness(const Tactic& tactic);
  std::span<const int> Of(TacticType type) const { return scores_[static_cast<size_t>(type)]; }

  /// A move number drawn with weights row[i] x effectiveness[i]; ties go to the lower number.
  static int GetRandomTacticNumber(std::span<const float> winTableRow, std::span<const int> effectiveness);

 private:
  /// The score of a tactic's move, or null when the tactic names no move.
  int* ScoreOf(const Tactic& tactic);

  int minEffectiveness_;
  std::array<std::vector<int>, 3> scores_;
};
