#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

/// Timed calls owned by components: once after a delay or repeating, on game or real time.
/// A call whose component is gone is dropped.
class Scheduler {
 public:
  void Add(const Component& owner, std::function<void()> fn, float delay, float interval, TimeBase base);
  void CancelAll(const Component& owner);
  bool HasAny(const Component& owner) const;
  /// Runs every call that is due at the given clocks.
  void Run(double gameTime, double realTime);
  void Clear() { tasks_.clear(); }

 private:
  struct Task {
    const Component* owner;
    std::weak_ptr<char> alive;
    std::function<void()> fn;
    double due;
    float interval;  // <= 0: once
    TimeBase base;
    bool cancelled = false;
  };
  std::vector<Task> tasks_;
};

}  // namespace eng
