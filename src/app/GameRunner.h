#pragma once
#include "app/CommandLine.h"

/// Runs the game the way the command line asked: windowed, headless or for a screenshot.
/// Returns the process exit code (0 ok, 2 bad arguments, 3 bad data).
int RunGame(const CommandLine& commandLine);
