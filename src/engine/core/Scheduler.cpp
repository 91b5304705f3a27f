/*
 * Keeps timed calls in one list and runs those whose due time has come on their own clock.
 * Cancelling only marks a task, so it can be done from inside a running call; Run erases marked
 * and ownerless tasks at its end.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace eng {

namespace {
double Now(TimeBase base) { return base == TimeBase::game ? Time::GameTime() : Time::RealtimeSinceStartup(); }
}  // namespace

void Scheduler::Add(const Component& owner, std::function<void()> fn, float delay, float interval, TimeBase base) {
  tasks_.push_back(Task{&owner, owner.AliveToken(), std::move(fn), Now(base) + std::max(0.0f, delay), interval, base});
}

void Scheduler::CancelAll(const Component& owner) {
  for (auto& t : tasks_)
    if (t.owner == &owner) t.cancelled = true;
}

bool Scheduler::HasAny(const Component& owner) const {
  // The expiry test keeps a dead owner's task from counting for a new component at the same
  // address.
  return std::any_of(tasks_.begin(), tasks_.end(),
                     [&](const Task& t) { return t.owner == &owner && !t.cancelled && !t.alive.expired(); });
}

void Scheduler::Run(double gameTime, double realTime) {
  const size_t count = tasks_.size();  // calls added while running wait for the next pass
  for (size_t i = 0; i < count; ++i) {
    Task& task = tasks_[i];
    if (task.cancelled || task.alive.expired()) {
      task.cancelled = true;
      continue;
    }
    double now = task.base == TimeBase::game ? gameTime : realTime;
    if (now < task.due) continue;
    if (task.interval > 0) {
      task.due += task.interval;
      // With interval 0.5 and due 1.0, a run at 1.2 sets 1.5; a run at 3.0 calls once and sets
      // 3.5.
      if (task.due <= now) task.due = now + task.interval;  // no bursts after a long frame
    } else {
      task.cancelled = true;
    }
    auto fn = task.fn;  // the call may add tasks and move the vector
    fn();
  }
  std::erase_if(tasks_, [](const Task& t) { return t.cancelled || t.alive.expired(); });
}

}  // namespace eng
