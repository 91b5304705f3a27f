#include <csignal>
#include <cstdio>
#include <iostream>

#include "app/CommandLine.h"
#include "app/ExitCode.h"
#include "app/GameRunner.h"
#include "app/Simulator.h"

int main(int argc, char** argv) {
  // Past a file-size limit every write (the store, the sound server's shared memory, a dump)
  // then fails and is handled, instead of the signal ending the game at start-up.
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto commandLine = CommandLine::Parse(args, error);
  if (!commandLine) {
    std::fprintf(stderr, "tiltblade: %s\n%s\n", error.c_str(), CommandLine::Usage());
    return static_cast<int>(ExitCode::usage);
  }
  if (commandLine->help) {
    std::printf("%s\n", CommandLine::Help().c_str());
    return static_cast<int>(ExitCode::ok);
  }
  if (commandLine->version) {
    std::printf("%s\n", CommandLine::VersionLine().c_str());
    return static_cast<int>(ExitCode::ok);
  }
  ExitCode code = commandLine->simulate > 0 ? RunSimulation(*commandLine, std::cout, std::cerr) : RunGame(*commandLine);
  return static_cast<int>(code);
}
