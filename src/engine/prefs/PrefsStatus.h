#pragma once
#include <string>

namespace eng {

/// The outcome of opening or flushing the preferences store: ok, or a message saying what failed.
/// An ok outcome may still carry a notice (a damaged file was moved aside).
struct PrefsStatus {
  bool ok = true;
  std::string message;
  bool busy = false;  ///< failed only because another program held the file's lock

  explicit operator bool() const { return ok; }
};

}  // namespace eng
