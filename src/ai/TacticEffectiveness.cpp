/*
 * Keeps the learnt scores and draws moves with them. The two learning methods find their score
 * through ScoreOf, while the draw is static and works on whatever row and scores it is given.
 */
#include "ai/TacticEffectiveness.h"

#include "ai/WinTables.h"
#include "engine/core/Random.h"

TacticEffectiveness::TacticEffectiveness(int minEffectiveness) : minEffectiveness_(minEffectiveness) {
  for (TacticType type : {TacticType::attack, TacticType::escape, TacticType::chase})
    scores_[static_cast<size_t>(type)].assign(static_cast<size_t>(WinTables::MoveCount(type)), minEffectiveness);
}

int* TacticEffectiveness::ScoreOf(const Tactic& tactic) {
  auto& scores = scores_[static_cast<size_t>(tactic.type)];
  // A new tactic has number -1 and so no score. isValid is not looked at, so a tactic that has
  // stopped can still be credited or blamed.
  if (tactic.number < 0 || tactic.number >= static_cast<int>(scores.size())) return nullptr;
  return &scores[static_cast<size_t>(tactic.number)];
}

void TacticEffectiveness::IncreaseTacticEffectiveness(const Tactic& tactic) {
  if (int* score = ScoreOf(tactic)) ++*score;
}

void TacticEffectiveness::DecreaseTacticEffectiveness(const Tactic& tactic) {
  int* blamed = ScoreOf(tactic);
  if (!blamed) return;  // no move chosen yet in this match
  if (*blamed > minEffectiveness_) {
    --*blamed;
    return;
  }
  // At the floor the blame is made relative: with floor 1, blaming move 2 of {1, 1, 1, 1} gives
  // {2, 2, 1, 2}.
  for (int& score : scores_[static_cast<size_t>(tactic.type)])
    if (&score != blamed) ++score;
}

int TacticEffectiveness::GetRandomTacticNumber(std::span<const float> winTableRow, std::span<const int> effectiveness) {
  size_t count = std::min(winTableRow.size(), effectiveness.size());
  auto weight = [&](size_t i) { return winTableRow[i] * static_cast<float>(effectiveness[i]); };
  float sum = 0;
  for (size_t i = 0; i < count; ++i) sum += weight(i);
  // Row {1, 0.5, 1, 0} with all scores 1 sums to 2.5; r = 1.2 passes the running sum 1 and stops
  // at 1.5, which is move 1.
  float r = eng::Random::Range(0.0f, sum);
  float running = 0;
  for (size_t i = 0; i < count; ++i) {
    running += weight(i);
    if (running >= r) return static_cast<int>(i);
  }
  // An empty row never enters the loop and ends here with move 0.
  return 0;
}
