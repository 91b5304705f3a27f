#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

/// The whole text of a file given from outside (a replay, an input script), read with a limit:
/// a folder, a FIFO or a device, which could block or never end, and a file above the size
/// stated are refused before anything is read.
class BoundedFile {
 public:
  /// The text, or nothing with the reason (and `refused` set when the file exists but is not
  /// a regular file within the size).
  static std::optional<std::string> Read(const std::filesystem::path& file, std::uintmax_t maxBytes, std::string& error,
                                         bool& refused);
};

}  // namespace eng
