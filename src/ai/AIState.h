#pragma once

/// The buttons a computer opponent holds: none, left, right or both (jump).
enum class AIState { none = 0, left = 1, right = 2, jump = 3 };

/// Leans towards the opponent: right when it is further right, else left (equal x leans left).
inline AIState LeanTowards(float ownX, float opponentX) { return opponentX > ownX ? AIState::right : AIState::left; }
/// Leans away from the opponent: left when it is further right, else right.
inline AIState LeanAway(float ownX, float opponentX) { return opponentX > ownX ? AIState::left : AIState::right; }
