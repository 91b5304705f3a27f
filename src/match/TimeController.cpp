#include "match/TimeController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"

TB_REGISTER_COMPONENT(TimeController);

void TimeController::Awake() {
  SetEnabled(false);
  originalFixedDeltaTime = eng::Time::FixedDeltaTime();
  eng::DontDestroyOnLoad(&gameObject());
}

void TimeController::PauseTime(float duration) {
  eng::Time::SetTimeScale(timeScale);
  eng::Time::SetFixedDeltaTime(originalFixedDeltaTime * eng::Time::TimeScale());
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
  eng::Time::SetTimeScale(0);
}

void TimeController::ResumeGame() { eng::Time::SetTimeScale(1); }

void TimeController::Reflect(eng::Fields& f) {
  f("timeScale", timeScale);
  f.State("originalFixedDeltaTime", originalFixedDeltaTime);
  f.Action("UnfreezeTime", &TimeController::UnfreezeTime);
  f.Action("PauseGame", &TimeController::PauseGame);
  f.Action("ResumeGame", &TimeController::ResumeGame);
}
