#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/prefs/FolderLock.h"
#include "engine/prefs/PrefsDatabase.h"
#include "engine/prefs/PrefsStatus.h"
#include "engine/prefs/PrefsWriter.h"

namespace eng {

/// The player's preferences: int, float and string values by key, held in memory and written to
/// prefs.sqlite3 in the data folder by Flush, on a worker thread. A value is typed as stored;
/// read as another type it counts when it says exactly the same ("5000" as the int 5000).
/// A stored value that cannot be read as asked gives the default, and before the next flush
/// the whole store is copied aside, the player told, and the value removed for its default. Only Flush writes; closing
/// the store finishes the writes already flushed and starts none of its own. Main thread only.
class Prefs {
 public:
  static constexpr const char* FILE_NAME = "prefs.sqlite3";
  /// How long closing waits for a file another program holds locked.
  static constexpr std::chrono::milliseconds CLOSE_PATIENCE{5000};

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
  /// So does a store whose folder another copy of the game holds (same machine only): it reads
  /// the saved progress and writes nothing.
  PrefsStatus Open(const std::filesystem::path& dataDir);
  /// For tests and tools that want no file: flushes then succeed and write nothing.
  void KeepInMemory() { memoryByChoice_ = true; }
  /// True when values reach a file on Flush.
  bool IsPersistent() const { return writer_ != nullptr; }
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

  /// Hands every key changed or deleted since the last flush to the worker thread, which writes
  /// them in one transaction, and returns at once. A write that fails writes nothing; its changes
  /// wait for the next flush and the failure is told through problemFound. Not ok only when the
  /// store runs in memory against the player's wish.
  PrefsStatus Flush();
  /// Blocks until every flushed change was written or failed: the outcome of the last write.
  PrefsStatus WaitUntilWritten();
  /// Ends writing: waits for the last write, tries a failed one again, and keeps trying while
  /// another program holds the file, for at most the patience. A final failure is logged and
  /// returned. Later flushes write nothing. The destructor closes a store left open.
  PrefsStatus Close(std::chrono::milliseconds patience = CLOSE_PATIENCE);

  /// Sends problemFound for each problem the player should hear of since the last call: a
  /// damaged file moved aside, a store kept in memory, a failed write. Called once a frame.
  void ReportProblems();
  Signal<std::string> problemFound;

  /// Every key, sorted.
  std::vector<std::string> Keys() const;
  /// Every value as held now (flushed or not).
  const PrefsValues& Values() const { return values_; }

 private:
  PrefsStatus RunInMemory(const std::string& reason);
  PrefsStatus PlayBesideAnotherCopy(const std::filesystem::path& file);
  void Store(const std::string& key, PrefsValue value);
  PrefsStatus Problem(const std::string& message);
  /// Remembers that a stored value could not be used, so the next flush first keeps a copy.
  void NoteUnreadable(const std::string& key) const { unreadableKeys_.insert(key); }
  /// The first flush after an unreadable value: where the copy goes, told to the player.
  std::filesystem::path BackupBeforeOverwriting();

  bool memoryByChoice_ = false;
  PrefsValues values_;
  std::set<std::string, std::less<>> changedKeys_;
  bool deleteAllPending_ = false;
  FolderLock lock_;  // before the writer: held until its last write is done
  std::unique_ptr<PrefsWriter> writer_;
  std::filesystem::path filePath_;
  std::vector<std::string> problems_;                          // not yet reported
  mutable std::set<std::string, std::less<>> unreadableKeys_;  // since the last copy was kept
  std::string inMemoryReason_ = "the preferences store was never opened";
};

}  // namespace eng
