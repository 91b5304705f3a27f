/*
 * Turns a tactic's type and number into the buttons of one frame. ExecuteMove looks the pair up in
 * a move list, then either leans at once or hands over to JumpThenLean, which needs calling each
 * frame because its progress lives in jumpTimer. All the jumping moves share that one timer, while
 * GetUp keeps no state and needs no tactic.
 */
#include "ai/TacticMoves.h"

#include <array>
#include <cmath>
#include <optional>
#include <span>

#include "ai/TacticClassifier.h"

namespace {

enum class Move { leanTowards, longJumpThenLean, shortJumpThenLeanTowards, leanAway, longJumpThenLeanAway };

// Attack and chase share their moves; escape has its own.
constexpr std::array<Move, 4> ATTACK_AND_CHASE_MOVES{Move::leanTowards, Move::longJumpThenLean,
                                                     Move::shortJumpThenLeanTowards, Move::leanAway};
// A move's place in its list is its tactic number, the same number that picks a column in the win
// tables and a learnt score. Reordering a list without those would credit and weigh the wrong
// moves.
constexpr std::array<Move, 3> ESCAPE_MOVES{Move::leanTowards, Move::shortJumpThenLeanTowards,
                                           Move::longJumpThenLeanAway};

// Number 1 is longJumpThenLean for attack and chase but shortJumpThenLeanTowards for escape, and
// number 3 names nothing for escape. The tactic's isValid is not looked at here.
std::optional<Move> MoveOf(const Tactic& tactic) {
  std::span<const Move> moves = tactic.type == TacticType::escape ? std::span<const Move>(ESCAPE_MOVES)
                                                                  : std::span<const Move>(ATTACK_AND_CHASE_MOVES);
  if (tactic.number < 0 || tactic.number >= static_cast<int>(moves.size())) return std::nullopt;
  return moves[static_cast<size_t>(tactic.number)];
}

}  // namespace

void TacticMoves::ExecuteMove(const Tactic& tactic, const Context& context, AIState& state) {
  auto move = MoveOf(tactic);
  if (!move) return;
  switch (*move) {
    case Move::leanTowards: state = LeanTowards(context.ownX, context.opponentX); break;
    case Move::leanAway: state = LeanAway(context.ownX, context.opponentX); break;
    case Move::longJumpThenLean: JumpThenLean(longJumpTime, Then::leanByTilt, context, state); break;
    case Move::shortJumpThenLeanTowards: JumpThenLean(shortJumpTime, Then::leanTowards, context, state); break;
    case Move::longJumpThenLeanAway: JumpThenLean(longJumpTime, Then::leanAway, context, state); break;
  }
}

// Ground contact restarts the timer, so the hold counts from the last frame on the ground. With
// frames of 0.08 s and a hold of 0.2 s, the ground frame sets 0.08, two air frames still jump and
// bring it to 0.24, and the next one leans.
void TacticMoves::JumpThenLean(float holdTime, Then then, const Context& context, AIState& state) {
  if (context.touchingGround) {
    jumpTimer = context.deltaTime;
    state = AIState::jump;
  } else if (jumpTimer < holdTime) {
    state = AIState::jump;
    jumpTimer += context.deltaTime;
  } else if (then == Then::leanAway ||
             (then == Then::leanByTilt && std::fabs(context.workingAngle) > FighterPose::SIDEWAYS)) {
    state = LeanAway(context.ownX, context.opponentX);
  } else {
    state = LeanTowards(context.ownX, context.opponentX);
  }
}

void TacticMoves::GetUp(const Context& context, AIState& state) {
  if (context.touchingGround) state = AIState::jump;
  else state = context.workingAngle > 0 ? AIState::left : AIState::right;  // left turns counter-clockwise
}
