/*
 * Holds the weights that say how well each own move does against each opponent posture. The caller
 * picks a table by its own tactic type and a row by the opponent's number, and uses the row both
 * to judge a running move and to draw a new one.
 */
#include "ai/WinTables.h"

#include <array>

namespace {

template <size_t Rows, size_t Moves>
using Table = std::array<std::array<float, Moves>, Rows>;

struct WinTableSet {
  Table<4, 4> attack;  // opponent's attack number against own attack moves
  Table<4, 3> escape;  // opponent chasing: its attack number against own escape moves
  Table<3, 4> chase;   // opponent escaping: its escape number against own chase moves
};

// Against attack number 3 the row {1, 0, 1, 0.5} favours moves 0 and 2 equally, gives move 3 half
// their weight and move 1 none.
constexpr WinTableSet LONG_TABLES{
    .attack = {{{1, 0.5f, 1, 0}, {0.5f, 1, 0, 1}, {0, 1, 0.5f, 1}, {1, 0, 1, 0.5f}}},
    .escape = {{{0, 0.5f, 1}, {1, 0, 0}, {0, 0.5f, 1}, {0.5f, 0, 1}}},
    .chase = {{{1, 0, 1, 0}, {0.5f, 1, 0, 1}, {0, 1, 0, 1}}},
};

constexpr WinTableSet SHORT_TABLES{
    .attack = {{{0, 0.5f, 1, 0}, {0.5f, 0, 0, 1}, {0, 1, 0.5f, 0}, {1, 0, 0, 0.5f}}},
    .escape = {{{0, 0.5f, 1}, {1, 0, 0}, {0, 1, 1}, {1, 0, 0}}},
    .chase = {{{1, 0, 1, 0.5f}, {0.5f, 1, 0.5f, 1}, {0, 1, 0, 0}}},
};

template <size_t Rows, size_t Moves>
std::span<const float> RowOf(const Table<Rows, Moves>& table, int number) {
  // The chase table has three rows, so number 3 yields an empty row there but a real one in the
  // others.
  if (number < 0 || number >= static_cast<int>(Rows)) return {};
  return table[static_cast<size_t>(number)];
}

}  // namespace

std::span<const float> WinTables::GetWinTableRow(TacticType type, int opponentNumber, bool isLonger) {
  // Must stay a reference: the returned span points into these constants, and a local copy would
  // be gone after the return.
  const WinTableSet& set = isLonger ? LONG_TABLES : SHORT_TABLES;
  switch (type) {
    case TacticType::attack: return RowOf(set.attack, opponentNumber);
    case TacticType::escape: return RowOf(set.escape, opponentNumber);
    case TacticType::chase: return RowOf(set.chase, opponentNumber);
  }
  return {};
}

// Sizes the learnt score lists, so it must agree with the column counts of the tables above.
int WinTables::MoveCount(TacticType type) { return type == TacticType::escape ? 3 : 4; }
