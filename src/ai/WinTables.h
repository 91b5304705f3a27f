#pragma once
#include <span>

#include "ai/Tactic.h"

/// How well each of the tactical AI's moves does against the opponent's posture, in a long and a
/// short set. Indexed by the AI's own tactic type, the opponent's posture number and the own move.
class WinTables {
 public:
  /// Row `opponentNumber` of type `type`; empty when the number has no row.
  static std::span<const float> GetWinTableRow(TacticType type, int opponentNumber, bool isLonger);
  /// Moves of a type: 4 for attack and chase, 3 for escape.
  static int MoveCount(TacticType type);
};
