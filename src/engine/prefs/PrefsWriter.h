#pragma once
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <thread>

#include "engine/prefs/PrefsDatabase.h"
#include "engine/prefs/PrefsStatus.h"

namespace eng {

/// Writes batches of changed preferences to the database on its own thread, so that a save never
/// holds up a frame. Batches that arrive while one is being written are merged into the next
/// write. A failed batch is kept, under anything newer, and written with the next one.
class PrefsWriter {
 public:
  /// Changed keys with their new values; a key without a value was deleted.
  struct Batch {
    PrefsValues values;
    std::set<std::string, std::less<>> changedKeys;
    bool deleteAll = false;
    /// Where a whole copy of the store goes before this batch writes (none when empty).
    std::filesystem::path backupTo;

    bool Empty() const { return changedKeys.empty() && !deleteAll && backupTo.empty(); }
    /// Takes over a later batch: its values win, and its delete-all drops everything older.
    void Absorb(Batch&& later);
  };

  explicit PrefsWriter(std::unique_ptr<PrefsDatabase> database);
  /// Writes what was submitted and not written yet, then stops the thread.
  ~PrefsWriter();
  PrefsWriter(const PrefsWriter&) = delete;
  PrefsWriter& operator=(const PrefsWriter&) = delete;

  /// Queues the batch and returns at once.
  void Submit(Batch batch);
  /// Blocks until every submitted batch was written or failed; the outcome of the last write.
  PrefsStatus WaitUntilWritten();
  /// A write failure that was not taken yet (each is handed out once).
  std::optional<PrefsStatus> TakeFailure();

 private:
  void Run(const std::stop_token& stop);

  std::unique_ptr<PrefsDatabase> database_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable written_;
  Batch pending_;
  bool submitted_ = false;  // pending_ holds something new to write
  bool writing_ = false;
  PrefsStatus lastStatus_;
  std::optional<PrefsStatus> failure_;
  std::jthread thread_;  // last: starts after, and stops before, everything it uses
};

}  // namespace eng
