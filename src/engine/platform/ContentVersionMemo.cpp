/*
 * Avoids reading all the data at each start by keeping the last content version on disk with a
 * stamp of what it was computed from. Version takes the stamp from file metadata alone, returns
 * the remembered text when the stamps match, and otherwise has Replay::ContentVersion read the
 * data and stores the result. A failed write of the memo is not reported, since the version can be
 * computed without it.
 */
#include "engine/platform/ContentVersionMemo.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/core/Content.h"
#include "engine/platform/BoundedFile.h"
#include "engine/platform/Replay.h"

namespace eng {

namespace {
constexpr std::uintmax_t MAX_MEMO_BYTES = 4096;
/// The remembered version when the memo is whole and made for this stamp.
std::optional<std::string> Remembered(const std::filesystem::path& memoFile, const std::string& stamp) {
  std::string error;
  bool refused = false;
  auto text = BoundedFile::Read(memoFile, MAX_MEMO_BYTES, error, refused);
  if (!text) return std::nullopt;
  const auto json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object() || json.value("stamp", "") != stamp) return std::nullopt;
  const auto version = json.find("version");
  // An empty version counts as no memo, so the caller computes it afresh.
  if (version == json.end() || !version->is_string() || version->get<std::string>().empty()) return std::nullopt;
  return version->get<std::string>();
}

void Remember(const std::filesystem::path& memoFile, const std::string& stamp, const std::string& version) {
  // Written beside the memo and renamed over it, so a write cut short leaves the old memo in place
  // instead of half a file.
  const auto partial = std::filesystem::path(memoFile).concat(".tmp");
  std::error_code ec;
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << nlohmann::json{{"stamp", stamp}, {"version", version}}.dump();
    if (!out.flush()) {
      out.close();
      std::filesystem::remove(partial, ec);
      return;
    }
  }
  std::filesystem::rename(partial, memoFile, ec);
  if (ec) std::filesystem::remove(partial, ec);
}
}  // namespace

std::string ContentVersionMemo::Stamp(const Content& content, const std::string& gameVersion) {
  std::vector<std::pair<std::string, std::string>> files;  // relative name, size and time
  std::error_code ec;
  const auto data = content.DataPath("");
  for (auto it = std::filesystem::recursive_directory_iterator(data, ec); !ec && it != decltype(it)();
       it.increment(ec)) {
    // Separate from ec, which ends the walk: one unreadable entry must not hide the files after
    // it.
    std::error_code entryError;
    if (!it->is_regular_file(entryError)) continue;
    const auto size = it->file_size(entryError);
    const auto time = it->last_write_time(entryError).time_since_epoch().count();
    files.emplace_back(it->path().lexically_relative(data).generic_string(),
                       entryError ? "?" : std::to_string(size) + " " + std::to_string(time));
  }
  // Directory order is unspecified; sorting keeps it from changing the stamp.
  std::sort(files.begin(), files.end());
  std::string listing = gameVersion + '\n';
  for (const auto& [name, sizeAndTime] : files) listing += name + '\n' + sizeAndTime + '\n';
  std::ostringstream text;
  // The stream stays in hexadecimal for the count as well, so 26 files end the stamp with "-1a".
  text << std::hex << std::hash<std::string>{}(listing) << "-" << files.size();
  return text.str();
}

std::string ContentVersionMemo::Version(const Content& content, const std::string& gameVersion,
                                        const std::filesystem::path& memoFile) {
  // Taken before the data is read, so a file changed in between shows up as a different stamp at
  // the next start and the version is computed again.
  const std::string stamp = Stamp(content, gameVersion);
  if (auto version = Remembered(memoFile, stamp)) return *version;
  std::string version = Replay::ContentVersion(content, gameVersion);
  Remember(memoFile, stamp, version);
  return version;
}

}  // namespace eng
