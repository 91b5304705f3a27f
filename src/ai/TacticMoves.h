#pragma once
#include "ai/AIState.h"
#include "ai/Tactic.h"

/// Runs the tactical AI's moves frame by frame: leaning towards or away from the opponent, and
/// jumps held for a short or long time before leaning.
class TacticMoves {
 public:
  struct Context {
    bool touchingGround = false;
    float deltaTime = 0;     ///< the frame's game time, s
    float workingAngle = 0;  ///< the fighter's clockwise lean, degrees (see FighterPose)
    float ownX = 0;          ///< m
    float opponentX = 0;     ///< m
  };

  /// Sets the buttons for one frame of the tactic's move; a tactic that names no move leaves them.
  void ExecuteMove(const Tactic& tactic, const Context& context, AIState& state);
  /// Sets the buttons that bring a fighter lying on its side or head back up: a jump while its
  /// body touches the ground, else a turn the short way to upright.
  static void GetUp(const Context& context, AIState& state);

  float shortJumpTime = 0.2f;  ///< held jump of a short jump, s
  float longJumpTime = 0.5f;   ///< held jump of a long jump, s
  /// Seconds of jump held since the last take-off.
  float jumpTimer = 0;

 private:
  enum class Then { leanTowards, leanAway, leanByTilt };
  void JumpThenLean(float holdTime, Then then, const Context& context, AIState& state);
};
