#pragma once
#include "app/CommandLine.h"
#include "app/ExitCode.h"

/// Runs the game the way the command line asked: windowed, headless or for a screenshot.
ExitCode RunGame(const CommandLine& commandLine);
