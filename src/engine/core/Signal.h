#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace eng {

/// An event that an object sends to whoever listens. A listener connects with itself (a
/// component or an object) and a handler; the connection ends by itself when the listener is
/// removed, so an emitter never calls into a removed object and nobody needs to disconnect.
/// Handlers run in the order they connected. A handler connected while the signal is being sent
/// hears the next sending, not this one.
template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  void Connect(const Object& listener, Handler handler) {
    Slot slot{listener.AliveToken(), std::move(handler)};
    if (depth_ > 0) joining_.push_back(std::move(slot));
    else slots_.push_back(std::move(slot));
  }

  void Emit(Args... args) {
    ++depth_;  // the list stays as it is while any sending runs, nested ones included
    for (Slot& slot : slots_)
      if (!slot.alive.expired()) slot.handler(args...);
    if (--depth_ > 0) return;
    std::erase_if(slots_, [](const Slot& slot) { return slot.alive.expired(); });
    for (Slot& slot : joining_) slots_.push_back(std::move(slot));
    joining_.clear();
  }

  /// Live connections.
  std::size_t ListenerCount() const {
    std::size_t count = 0;
    for (const Slot& slot : slots_) count += slot.alive.expired() ? 0 : 1;
    return count + joining_.size();
  }

 private:
  struct Slot {
    std::weak_ptr<char> alive;
    Handler handler;
  };
  std::vector<Slot> slots_;
  std::vector<Slot> joining_;  // connected while sending; they join afterwards
  int depth_ = 0;              // sendings under way
};

}  // namespace eng
