#include "ai/BasicAIController.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "fighter/Ninja.h"

TB_REGISTER_COMPONENT(BasicAIController);

void BasicAIController::Start() {
  BaseAIController::Start();
  timeBeforeJump = eng::Random::Range(minTimeBetweenJump, maxTimeBetweenJump);
}

// Waiting, one tick to schedule a hold, holding jump, one tick to schedule the next wait.
// The hold overrides the aim decided in the same tick; once it ends, jump stays pressed
// until the next decision re-aims.
void BasicAIController::Update() {
  BaseAIController::Update();
  float dt = eng::Time::DeltaTime();
  if (timeBeforeJump > 0) {
    timeBeforeJump -= dt;
  } else if (timeUntilJumpFinish > 0) {
    state = State::jump;
    timeUntilJumpFinish -= dt;
  } else if (!jumping) {
    jumping = true;
    timeUntilJumpFinish = eng::Random::Range(minJumpTime, maxJumpTime);
  } else {
    jumping = false;
    timeBeforeJump = eng::Random::Range(minTimeBetweenJump, maxTimeBetweenJump);
  }
}

// Leaning in, the walker's head leads and its blade trails, so it ran onto a still blade; a hop
// from close by brings the blade in first.
void BasicAIController::Process() {
  float ownX = 0, opponentX = 0;
  if (!Positions(ownX, opponentX)) return;
  bool lunge = std::fabs(opponentX - ownX) < lungeDistance && ninjaScript->TouchingGround();
  state = lunge ? State::jump : LeanTowards(ownX, opponentX);
}

void BasicAIController::Reflect(eng::Fields& f) {
  BaseAIController::Reflect(f);
  f("minJumpTime", minJumpTime).Unit("s").AtLeast(0);
  f("maxJumpTime", maxJumpTime).Unit("s").AtLeast(0);
  f("minTimeBetweenJump", minTimeBetweenJump).Unit("s").AtLeast(0);
  f("maxTimeBetweenJump", maxTimeBetweenJump).Unit("s").AtLeast(0);
  f("lungeDistance", lungeDistance).Unit("m").AtLeast(0);
  f.State("timeBeforeJump", timeBeforeJump);
  f.State("timeUntilJumpFinish", timeUntilJumpFinish);
  f.State("jumping", jumping);
}
