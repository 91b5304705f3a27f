/*
 * Turns a failed check into one log line per call site, then an abort or a false result.
 */
#include "engine/core/Check.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace eng {

bool CheckFailed(std::atomic<bool>& reported, const char* file, int line, const std::string& message) {
  // exchange returns the old flag, so when several threads fail here at once only one of them
  // logs.
  if (!reported.exchange(true)) LogError(std::string(file) + ":" + std::to_string(line) + ": " + message);
#ifndef NDEBUG
  std::abort();
#endif
  return false;
}

}  // namespace eng
