#pragma once
#include <filesystem>
#include <string>

namespace eng {

class Content;

/// The content version (Replay::ContentVersion) remembered in a small file beside the save, so
/// that a start reads no data file to work it out: it is worked out again only when a data
/// file's name, size or time of change differs from those the remembered one was worked out for.
class ContentVersionMemo {
 public:
  static constexpr const char* FILE = "content_version.json";

  /// The content version; the memo file is read and, when it is missing, unreadable or out of
  /// date, written anew (a memo that cannot be written only costs the next start the work).
  static std::string Version(const Content& content, const std::string& gameVersion,
                             const std::filesystem::path& memoFile);
  /// A digest of the data files' names, sizes and times of change.
  static std::string Stamp(const Content& content, const std::string& gameVersion);
};

}  // namespace eng
