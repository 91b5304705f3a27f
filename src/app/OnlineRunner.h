#pragma once
#include <optional>

#include "app/CommandLine.h"
#include "app/ExitCode.h"

namespace eng {
class Engine;
class InputScript;
}  // namespace eng

/// --host and --join: the match over the network, headless (one fight, then a result line) or
/// in the window.
ExitCode RunOnline(eng::Engine& engine, const CommandLine& cl, std::optional<eng::InputScript>& script);
