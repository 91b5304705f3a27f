#pragma once
#include <tuple>

namespace eng {

/// A copy of the values something was built from, to tell whether any has changed since.
/// Compares in place: the physics asks every step for every body and collider.
template <class... Values>
class BuiltFrom {
 public:
  void Remember(const Values&... now) { built_ = std::tuple<Values...>(now...); }
  bool Differs(const Values&... now) const { return built_ != std::tie(now...); }
  /// Remembers the values; true when they differ from the last ones.
  bool Update(const Values&... now) {
    if (!Differs(now...)) return false;
    Remember(now...);
    return true;
  }

 private:
  std::tuple<Values...> built_;
};

}  // namespace eng
