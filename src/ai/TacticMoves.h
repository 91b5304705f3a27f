#pragma once
#include "ai/AIState.h"
#include "ai/Tactic.h"

/// Runs the tactical AI's moves frame by frame: leaning towards or away from the opponent, and
/// jumps held for a short or long time before leaning.
class TacticMoves {
 public:
  struct Context {
    bool touchingGround = false;
    float deltaTime = 0;
    float workingAngle = 0;
    float ownX = 0;
    float opponentX = 0;
  };

  /// Sets the buttons for one frame of the tactic's move; a tactic that names no move leaves them.
  void ExecuteMove(const Tactic& tactic, const Context& context, AIState& state);

  float shortJumpTime = 0.2f;
  float longJumpTime = 0.5f;
  /// Seconds of jump held since the last take-off.
  float jumpTimer = 0;

 private:
  enum class Then { leanTowards, leanAway, leanByTilt };
  void JumpThenLean(float holdTime, Then then, const Context& context, AIState& state);
};
