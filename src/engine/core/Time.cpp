/*
 * Answers time queries from the TimeState that is provided as a service, or from a local one when
 * there is none. The setters write to that same state; the clocks are only read here, so the
 * state's owner has to advance them.
 */
#include "engine/core/Time.h"

#include <cassert>

#include "engine/core/Services.h"

namespace eng {

namespace {
TimeState& State() {
  // Changes made while nothing is provided stay in this one and do not carry over to a state
  // provided later.
  static TimeState fallback;
  TimeState* s = Service<TimeState>::Find();
  return s ? *s : fallback;
}
}  // namespace

float Time::DeltaTime() { return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime; }
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::TimeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) { State().timeScale = scale < 0 ? 0 : scale; }
float Time::FixedDeltaTime() { return State().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
  // A zero or negative step would stall the physics loop; keep a tiny positive floor.
  State().fixedDeltaTime = seconds > 1e-5f ? seconds : 1e-5f;
}
// Subtracts in double and narrows last, so long sessions stay precise.
float Time::TimeSinceLevelLoad() { return static_cast<float>(State().gameTime - State().levelLoadGameTime); }
double Time::GameTime() { return State().gameTime; }
double Time::RealtimeSinceStartup() { return State().realTime; }
int Time::TargetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }
int64_t Time::FrameCount() { return State().frameCount; }

}  // namespace eng
