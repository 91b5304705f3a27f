#include "ai/BasicAIController.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighter/Ninja.h"

TB_REGISTER_COMPONENT(BasicAIController);

namespace {

constexpr float HEAD_DOWN_TILT = 120;  // degrees from upright
constexpr float STILL_SPEED = 3;       // m/s
constexpr float STUCK_TIME = 0.5f;     // s lying still on its head before it tries the other way

}  // namespace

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
// from close by brings the blade in first. A hop from its head throws the fighter high and it
// lands on its head again, so it hops only from its feet. Right after its own hit the opponent
// cannot be hit but its blade still can: walking on into it lost the exchange. Propped on its
// blade head down, leaning on the same way never rolls it over; the other way does.
void BasicAIController::Process() {
  float ownX = 0, opponentX = 0;
  if (!Positions(ownX, opponentX)) return;
  float distance = std::fabs(opponentX - ownX);
  timeOnHead = OnItsHead() ? timeOnHead + reactionTime : 0;
  if (timeOnHead > STUCK_TIME || (distance < keepOffDistance && OpponentUnhittable()))
    state = LeanAway(ownX, opponentX);
  else if (distance < lungeDistance && ninjaScript->TouchingGround() && Tilt() < lungeTilt) state = State::jump;
  else state = LeanTowards(ownX, opponentX);
}

bool BasicAIController::OpponentUnhittable() const {
  const Ninja* opponent = ninjaScript->otherNinjaScript.Get();
  return opponent && opponent->FrozenOrInvincible();
}

bool BasicAIController::OnItsHead() const {
  return Tilt() > HEAD_DOWN_TILT && ninjaScript->rb2d && ninjaScript->rb2d->Velocity().Length() < STILL_SPEED;
}

// Degrees from upright, either way.
float BasicAIController::Tilt() const { return std::fabs(eng::DeltaAngle(0, ninjaScript->transform().Rotation())); }

void BasicAIController::Reflect(eng::Fields& f) {
  BaseAIController::Reflect(f);
  f("minJumpTime", minJumpTime).Unit("s").AtLeast(0);
  f("maxJumpTime", maxJumpTime).Unit("s").AtLeast(0);
  f("minTimeBetweenJump", minTimeBetweenJump).Unit("s").AtLeast(0);
  f("maxTimeBetweenJump", maxTimeBetweenJump).Unit("s").AtLeast(0);
  f("lungeDistance", lungeDistance).Unit("m").AtLeast(0);
  f("lungeTilt", lungeTilt).Unit("degrees").Range(0, 180);
  f("keepOffDistance", keepOffDistance).Unit("m").AtLeast(0);
  f.State("timeBeforeJump", timeBeforeJump);
  f.State("timeUntilJumpFinish", timeUntilJumpFinish);
  f.State("jumping", jumping);
  f.State("timeOnHead", timeOnHead);
}
