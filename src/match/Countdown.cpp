#include "match/Countdown.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "match/FightSetup.h"
#include "match/TimeController.h"

TB_REGISTER_COMPONENT(Countdown);

void Countdown::Start() {
  if (TimeController* tc = Clock()) tc->StartCountdown();
  else eng::Time::SetTimeScale(0);
  RunStep();
}

// One pass per frame: real-time waits of half a frame resume at the next frame at any rate.
// The pause menu stops the countdown where it is, label and all.
void Countdown::RunStep() {
  if (countdownNumber < 0) return;
  TimeController* tc = Clock();
  if (!tc || !tc->GamePaused()) Process(STEP);
  Invoke([this] { RunStep(); }, STEP_WAIT, eng::TimeBase::real);
}

// Without a time controller (a boot scene that names none) the countdown sets the time scale
// itself.
TimeController* Countdown::Clock() { return eng::Service<FightSetup>::Get().timeController.Get(); }

void Countdown::Process(float t) {
  timer += t;
  if (timer > intervalTime) {
    timer -= intervalTime;
    --countdownNumber;
  }
  ShowLabel(eng::Clamp(timer / growTime, MIN_LABEL_SCALE, 1));
  if (countdownNumber < 0) {
    if (TimeController* tc = Clock()) tc->EndCountdown();
    else eng::Time::SetTimeScale(1);
    eng::Destroy(&gameObject());
    return;
  }
  ShowText(countdownNumber != 0 ? std::to_string(countdownNumber) : message);
}

void Countdown::ShowText(const std::string& label) {
  if (label == shownText) return;
  shownText = label;
  if (text) text->text = label;
  shown.Emit(label);
}

void Countdown::ShowLabel(float scale) {
  if (text) text->transform().SetLocalScale({scale, scale, 1});
}

void Countdown::Reflect(eng::Fields& f) {
  f("text", text);
  f("countdownNumber", countdownNumber).Unit("count").AtLeast(-1);
  f("message", message);
  f("intervalTime", intervalTime).Unit("s").AtLeast(0);
  f("growTime", growTime).Unit("s").AtLeast(0);
  f.State("timer", timer);
}
