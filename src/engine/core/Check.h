#pragma once
#include <atomic>
#include <string>

namespace eng {

/// A failed precondition: logs "file:line: message" unless this call site has already done so,
/// then stops a debug build. Returns false (in a release build). Use through TB_CHECK.
bool CheckFailed(std::atomic<bool>& reported, const char* file, int line, const std::string& message);

}  // namespace eng

/// Checks a precondition once, loudly, and lets the caller bail out:
///   if (!TB_CHECK(rb2d, "a fighter needs a Rigidbody2D")) return;
/// True when the condition holds. Otherwise the first failure at this call site logs the file,
/// the line and the message (later ones stay silent); a debug build (NDEBUG not defined) then
/// aborts, a release build returns false. The message is only built when the check fails.
#define TB_CHECK(condition, message)                                               \
  (static_cast<bool>(condition) || ::eng::CheckFailed(                             \
                                       []() -> std::atomic<bool>& {                \
                                         static std::atomic<bool> reported{false}; \
                                         return reported;                          \
                                       }(),                                        \
                                       __FILE__, __LINE__, (message)))
