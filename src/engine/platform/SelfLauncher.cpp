/*
 * Finds the running program through /proc/self/exe, a Linux path, and spawns it with this
 * process's environment, without waiting for it.
 */
#include "engine/platform/SelfLauncher.h"

#include <spawn.h>

#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

extern char** environ;

namespace eng {

bool LaunchSelf(const std::vector<std::string>& arguments) {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) {
    LogWarning("cannot start the game again: " + ec.message());
    return false;
  }
  std::vector<std::string> words = {self.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  // These pointers lead into words, which must not grow or go away before the spawn.
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  int failed = posix_spawn(&child, self.c_str(), nullptr, nullptr, argv.data(), environ);
  // posix_spawn returns its error number and need not set errno.
  if (failed) LogWarning(std::string("cannot start the game again: ") + std::strerror(failed));
  return failed == 0;
}

}  // namespace eng
