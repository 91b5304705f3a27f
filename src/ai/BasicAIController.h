#pragma once
#include "ai/BaseAIController.h"

/// The simple computer opponent: always leans towards the other fighter and jumps after random
/// waits for random lengths of time.
class BasicAIController : public BaseAIController {
  TB_COMPONENT(BasicAIController)
 public:
  float minJumpTime = 0.1f;
  float maxJumpTime = 0.5f;
  float minTimeBetweenJump = 1;
  float maxTimeBetweenJump = 3;

  void Start() override;
  void Update() override;
  void Reflect(eng::Fields& f) override;

 private:
  float timeBeforeJump = 0;
  float timeUntilJumpFinish = 0;
  bool jumping = false;
};
