#pragma once
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/prefs/PrefsDatabase.h"
#include "engine/prefs/PrefsStatus.h"

namespace eng {

/// The player's preferences: int, float and string values by key, held in memory and written to
/// prefs.sqlite3 in the data folder by Flush. A value is typed as stored: reading it as another
/// type gives the default. Only Flush writes; closing the store does not. Main thread only.
class Prefs {
 public:
  static constexpr const char* FILE_NAME = "prefs.sqlite3";

  /// $XDG_DATA_HOME/tiltblade/, or ~/.local/share/tiltblade/. Open creates it when missing.
  static std::filesystem::path DefaultDataDir();

  /// An empty store in memory until Open.
  Prefs();
  ~Prefs();
  Prefs(Prefs&&) noexcept;
  Prefs& operator=(Prefs&&) noexcept;

  /// Loads the store in the folder, creating both when missing, and drops any unsaved values.
  /// A damaged file is moved aside and a fresh store started: ok, with a notice naming both files.
  /// When the folder or file cannot be used the store runs in memory: not ok, with the reason.
  PrefsStatus Open(const std::filesystem::path& dataDir);
  /// For tests and tools that want no file: flushes then succeed and write nothing.
  void KeepInMemory() { memoryByChoice_ = true; }
  /// True when values reach a file on Flush.
  bool IsPersistent() const { return database_ != nullptr; }
  /// The store's file, or empty while in memory.
  const std::filesystem::path& FilePath() const { return filePath_; }

  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetInt(const std::string& key, int value);
  /// NaN cannot be stored (SQLite reads it as no value); it is refused with a warning.
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  /// Writes every key changed or deleted since the last successful flush, in one transaction.
  /// On failure nothing is written, the message is logged and returned, and the changes wait for
  /// the next flush.
  PrefsStatus Flush();

  /// Every key, sorted.
  std::vector<std::string> Keys() const;

 private:
  PrefsStatus RunInMemory(const std::string& reason);
  bool memoryByChoice_ = false;
  void Store(const std::string& key, PrefsValue value);

  PrefsValues values_;
  std::set<std::string, std::less<>> changedKeys_;
  bool deleteAllPending_ = false;
  std::unique_ptr<PrefsDatabase> database_;
  std::filesystem::path filePath_;
  std::string inMemoryReason_ = "the preferences store was never opened";
};

}  // namespace eng
