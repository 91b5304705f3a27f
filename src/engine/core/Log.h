#pragma once
#include <string>

namespace eng {

/// The game's debug log: one line to standard error, kept quiet in tests on request.
enum class LogLevel { info, warning, error };

void Log(LogLevel level, const std::string& message);
inline void LogInfo(const std::string& message) { Log(LogLevel::info, message); }
inline void LogWarning(const std::string& message) { Log(LogLevel::warning, message); }
inline void LogError(const std::string& message) { Log(LogLevel::error, message); }

/// Lets tests and tools silence info lines.
void SetLogQuiet(bool quiet);

}  // namespace eng
