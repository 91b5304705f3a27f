#pragma once
#include "ai/AIState.h"
#include "fighter/NinjaController.h"

/// A computer opponent: holds one button state (none, left, right or jump), decides it anew
/// every reactionTime seconds and keeps pressing it in between. This base always leans
/// towards the opponent.
class BaseAIController : public NinjaController {
  TB_COMPONENT(BaseAIController)
 public:
  using State = AIState;

  /// Time between two decisions, s; the match sets it from the game state.
  float reactionTime = 0.5f;

  void Update() override;
  bool IsLeftButtonDown() override { return state == State::left || state == State::jump; }
  bool IsRightButtonDown() override { return state == State::right || state == State::jump; }
  void SetReactionTime(float seconds) override { reactionTime = seconds; }
  void Reflect(eng::Fields& f) override;

 protected:
  /// One decision.
  virtual void Process();
  /// The x positions of the fighter and of its current opponent; false while there is no opponent.
  bool Positions(float& ownX, float& opponentX) const;

  State state = State::none;

 private:
  float reactionTimer = 0;
};
