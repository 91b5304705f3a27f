#pragma once
#include <string>
#include <utility>
#include <variant>

namespace eng {

enum class NetErrorKind { failed, timedOut };

struct NetError {
  NetErrorKind kind = NetErrorKind::failed;
  std::string message;
};

/// A network call's outcome: the value, or an error with a message for the log and the player.
template <typename T>
class NetResult {
 public:
  NetResult(T value) : state_(std::move(value)) {}
  NetResult(NetError error) : state_(std::move(error)) {}

  static NetResult Failure(std::string message, NetErrorKind kind = NetErrorKind::failed) {
    return NetResult(NetError{kind, std::move(message)});
  }

  bool Ok() const { return std::holds_alternative<T>(state_); }
  explicit operator bool() const { return Ok(); }
  bool TimedOut() const { return !Ok() && Error().kind == NetErrorKind::timedOut; }

  /// Only valid when Ok().
  T& Value() & { return std::get<T>(state_); }
  const T& Value() const& { return std::get<T>(state_); }
  T&& Value() && { return std::get<T>(std::move(state_)); }

  /// Only valid when !Ok().
  const NetError& Error() const { return std::get<NetError>(state_); }

 private:
  std::variant<T, NetError> state_;
};

}  // namespace eng
