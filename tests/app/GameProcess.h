#pragma once
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace test {

struct RunResult {
  int exitCode;
  std::string output;  // standard output and error together
};

/// Runs a binary through the shell with the arguments (quoted as the shell needs).
inline RunResult RunBinary(const std::filesystem::path& binary, const std::string& arguments) {
  std::string command = "'" + binary.string() + "' " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  RunResult result{-1, ""};
  if (!pipe) return result;
  std::array<char, 4096> buffer;
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) result.output.append(buffer.data(), n);
  int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

/// The built game.
inline RunResult RunGame(const std::string& arguments) { return RunBinary(TILTBLADE_BINARY, arguments); }

}  // namespace test
