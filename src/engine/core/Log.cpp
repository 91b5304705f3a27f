/*
 * Writes a message to standard error behind a prefix picked by its level's position in the enum,
 * unless quiet mode drops it as info.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace eng {

namespace {
bool logQuiet = false;
}

void SetLogQuiet(bool quiet) { logQuiet = quiet; }

void Log(LogLevel level, const std::string& message) {
  if (logQuiet && level == LogLevel::info) return;
  static const char* prefixes[] = {"", "warning: ", "error: "};
  std::fprintf(stderr, "%s%s\n", prefixes[static_cast<int>(level)], message.c_str());
}

}  // namespace eng
