#include "engine/platform/internal/FramePacer.h"

#include <chrono>
#include <thread>

namespace eng {

namespace {

double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// The system's sleep overshoots (here by 0.1 ms typically, 0.8 ms at worst on a loaded machine):
// sleep short, then yield to the mark. The yielding keeps a core busy, so the slack stays small.
void SleepPrecisely(double seconds) {
  constexpr double SLEEP_SLACK = 0.001;
  const double until = SteadySeconds() + seconds;
  if (seconds > SLEEP_SLACK) std::this_thread::sleep_for(std::chrono::duration<double>(seconds - SLEEP_SLACK));
  while (SteadySeconds() < until) std::this_thread::yield();
}

}  // namespace

FramePacer::FramePacer() : FramePacer(SteadySeconds, SleepPrecisely) {}

FramePacer::FramePacer(Clock clock, Sleep sleep) : clock_(std::move(clock)), sleep_(std::move(sleep)) {}

void FramePacer::Wait(int framesPerSecond) {
  if (framesPerSecond <= 0) return;
  const double period = 1.0 / framesPerSecond;
  const double now = clock_();
  const double next = deadline_ + period;
  if (deadline_ == 0 || now > next + period) {
    // The first frame, or one that ran more than a frame late: pace from now on.
    deadline_ = now;
    return;
  }
  if (now < next) sleep_(next - now);
  deadline_ = next;
}

}  // namespace eng
