#pragma once
#include "ai/BaseAIController.h"

/// The simple computer opponent: leans towards the other fighter, hops at it from close by, keeps
/// off it while it cannot be hit, and jumps after random waits for random lengths of time.
class BasicAIController : public BaseAIController {
  TB_COMPONENT(BasicAIController)
 public:
  float minJumpTime = 0.1f;      ///< shortest jump hold, s
  float maxJumpTime = 0.5f;      ///< longest jump hold, s
  float minTimeBetweenJump = 1;  ///< shortest wait before a jump, s
  float maxTimeBetweenJump = 3;  ///< longest wait before a jump, s
  /// Closer than this (horizontal distance, m) a decision made on the ground jumps at the opponent.
  float lungeDistance = 11;
  /// A lunge only from within this many degrees of upright.
  float lungeTilt = 90;
  /// Closer than this (horizontal distance, m) the fighter leans away while the opponent cannot be hit.
  float keepOffDistance = 3;

  void Start() override;
  void Update() override;
  void Reflect(eng::Fields& f) override;

 protected:
  void Process() override;

 private:
  bool OpponentUnhittable() const;
  bool OnItsHead() const;
  float Tilt() const;

  float timeBeforeJump = 0;       // s of waiting left
  float timeUntilJumpFinish = 0;  // s of the hold left
  bool jumping = false;           // a hold is scheduled and not yet closed
  float timeOnHead = 0;           // s of decisions made lying still on its head
};
