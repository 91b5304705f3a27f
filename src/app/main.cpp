#include <csignal>
#include <cstdio>
#include <iostream>

#include "app/CommandLine.h"
#include "app/ExitCode.h"
#include "app/GameRunner.h"
#include "app/Simulator.h"
#include "engine/core/Content.h"
#include "engine/core/FieldListing.h"
#include "engine/runtime/Engine.h"

namespace {

/// --fields TYPE: a component's fields as a headless engine without a scene holds them.
ExitCode ListFields(const CommandLine& commandLine) {
  std::string error;
  const auto contentRoot = eng::Content::Find(commandLine.contentDir, error);
  if (contentRoot) {
    eng::EngineOptions options;
    options.contentRoot = *contentRoot;
    options.memoryPrefs = true;
    eng::Engine engine(options);
    if (const auto listing = eng::ListFields(engine.scene(), commandLine.fieldsType)) {
      std::printf("%s", listing->c_str());
      return ExitCode::ok;
    }
    error = "--fields: unknown component type \"" + commandLine.fieldsType + "\"";
  }
  std::fprintf(stderr, "tiltblade: %s\n%s\n", error.c_str(), CommandLine::Usage());
  return ExitCode::usage;
}

}  // namespace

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
  if (!commandLine->fieldsType.empty()) return static_cast<int>(ListFields(*commandLine));
  if (commandLine->version) {
    std::printf("%s\n", CommandLine::VersionLine().c_str());
    return static_cast<int>(ExitCode::ok);
  }
  ExitCode code = commandLine->simulate > 0 ? RunSimulation(*commandLine, std::cout, std::cerr) : RunGame(*commandLine);
  return static_cast<int>(code);
}
