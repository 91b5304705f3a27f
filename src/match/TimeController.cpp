/*
 * Sets the engine's time scale and physics step together for slow motion, and the scale alone, to
 * 0, for the pause menu and the countdown. Two flags record which hold is on, and whichever ends
 * last calls UnfreezeTime. Slow motion ends through a delayed call, which a pause, a death or a
 * scene load cancels.
 */
#include "match/TimeController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/runtime/Engine.h"

TB_REGISTER_COMPONENT(TimeController);

void TimeController::Awake() {
  SetEnabled(false);
  originalFixedDeltaTime = eng::Time::FixedDeltaTime();
  eng::DontDestroyOnLoad(&gameObject());
  eng::Engine::Current().sceneLoaded.Connect(*this, [this] { OnSceneLoaded(); });
}

// A restore still waiting from the last scene would start the next fight's countdown early.
void TimeController::OnSceneLoaded() {
  CancelInvoke();
  gamePaused = false;
  countingDown = false;
  UnfreezeTime();
}

void TimeController::PauseTime(float duration) {
  eng::Time::SetTimeScale(timeScale);
  // At a scale of 0.25 a step of 0.02 s becomes 0.005 s, so the steps per real second stay the
  // same.
  eng::Time::SetFixedDeltaTime(originalFixedDeltaTime * eng::Time::TimeScale());
  // Counted in real time, since in scaled time 0.2 s would last 0.8 s at a scale of 0.25.
  Invoke([this] { UnfreezeTime(); }, duration, eng::TimeBase::real);
}

void TimeController::DeathPauseTime() {
  CancelInvoke();
  PauseTime(DEATH_PAUSE_TIME);
}

void TimeController::UnfreezeTime() {
  eng::Time::SetTimeScale(1);
  eng::Time::SetFixedDeltaTime(originalFixedDeltaTime);
}

void TimeController::PauseGame() {
  CancelInvoke();
  gamePaused = true;
  eng::Time::SetTimeScale(0);
}

// The normal step comes back too, since the pause may have cut a slow motion short.
void TimeController::ResumeGame() {
  gamePaused = false;
  if (!countingDown) UnfreezeTime();
}

void TimeController::StartCountdown() {
  countingDown = true;
  eng::Time::SetTimeScale(0);
}

void TimeController::EndCountdown() {
  countingDown = false;
  if (!gamePaused) UnfreezeTime();
}

void TimeController::Reflect(eng::Fields& f) {
  f("timeScale", timeScale).Unit("factor").AtLeast(0);
  f.State("originalFixedDeltaTime", originalFixedDeltaTime);
  f.State("gamePaused", gamePaused);
  f.State("countingDown", countingDown);
  f.Action("UnfreezeTime", &TimeController::UnfreezeTime);
  f.Action("PauseGame", &TimeController::PauseGame);
  f.Action("ResumeGame", &TimeController::ResumeGame);
}
