#include <cstdio>
#include <iostream>

#include "app/CommandLine.h"
#include "app/GameRunner.h"
#include "app/Simulator.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto commandLine = CommandLine::Parse(args, error);
  if (!commandLine) {
    std::fprintf(stderr, "tiltblade: %s\n%s\n", error.c_str(), CommandLine::Usage());
    return 2;
  }
  if (commandLine->help) {
    std::printf("%s\n", CommandLine::Usage());
    return 0;
  }
  if (commandLine->simulate > 0) return RunSimulation(*commandLine, std::cout, std::cerr);
  return RunGame(*commandLine);
}
