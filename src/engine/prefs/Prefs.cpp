/*
 * Keeps all values in a map in memory and answers reads from it, while setters and deletes only
 * note which keys changed. Flush turns those notes into a batch for the writer, which exists only
 * after Open got both the folder lock and a usable database. Without a writer the same calls work
 * in memory and Flush reports why nothing is saved. Problems are logged at once but queued, and
 * reach listeners only when ReportProblems is called.
 */
#include "engine/prefs/Prefs.h"

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/UtcClock.h"
#include "engine/prefs/internal/PrefsConvert.h"

namespace eng {

namespace {

// SQLite keeps these next to a database; a stale one must not meet a fresh file.
constexpr const char* SIDE_FILE_SUFFIXES[] = {"-journal", "-wal", "-shm"};

// Appends to the whole name and does not replace the extension, because SQLite looks for
// prefs.sqlite3-wal beside prefs.sqlite3.
std::filesystem::path WithSuffix(const std::filesystem::path& path, const std::string& suffix) {
  return std::filesystem::path(path.string() + suffix);
}

std::string TimestampForFileName() {
  const CalendarTime now = UtcClock::ToCalendar(UtcClock::NowTicks());
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", now.year, now.month, now.day, now.hour, now.minute,
                now.second);
  return text;
}

/// A name next to the file that is not taken yet: file.<what>-<UTC time>[-n].
std::filesystem::path AsideName(const std::filesystem::path& file, const std::string& what) {
  const std::string base = file.string() + "." + what + "-" + TimestampForFileName();
  std::filesystem::path candidate = base;
  // Starts at 2, so the second file with the same timestamp ends in "-2" and the third in "-3".
  for (int attempt = 2; std::filesystem::exists(candidate); ++attempt) candidate = base + "-" + std::to_string(attempt);
  return candidate;
}

/// Renames the file (and its side files) out of the way; the new name, or nullopt with error set.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::error_code& error) {
  const std::filesystem::path target = AsideName(file, "damaged");
  std::filesystem::rename(file, target, error);
  if (error) return std::nullopt;
  // The side files take the new name's suffixes, so the moved database still finds its own log.
  // One that cannot be renamed is deleted, since SQLite would otherwise apply it to the fresh
  // file.
  for (const char* suffix : SIDE_FILE_SUFFIXES) {
    const std::filesystem::path side = WithSuffix(file, suffix);
    std::error_code sideError;
    if (!std::filesystem::exists(side, sideError)) continue;
    std::filesystem::rename(side, WithSuffix(target, suffix), sideError);
    if (sideError) std::filesystem::remove(side, sideError);
  }
  return target;
}

}  // namespace

std::filesystem::path Prefs::DefaultDataDir() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // Relative values are invalid for XDG_DATA_HOME and must be ignored.
  if (dataHome != nullptr && std::filesystem::path(dataHome).is_absolute()) {
    return std::filesystem::path(dataHome) / "tiltblade" / "";
  }
  const char* home = std::getenv("HOME");
  const std::filesystem::path homeDir = home != nullptr && *home != '\0' ? home : ".";
  return homeDir / ".local" / "share" / "tiltblade" / "";
}

Prefs::Prefs() = default;
// Close runs with its default patience here, so destroying a store whose file is locked can block
// for seconds. A moved-from store has no writer and skips this.
Prefs::~Prefs() {
  if (writer_) Close();
}
Prefs::Prefs(Prefs&&) noexcept = default;
Prefs& Prefs::operator=(Prefs&&) noexcept = default;

PrefsStatus Prefs::Open(const std::filesystem::path& dataDir) {
  // Past a file-size limit a write then fails as on a full disk, instead of killing the game.
  std::signal(SIGXFSZ, SIG_IGN);
  // The old writer must go before the lock, or another copy of the game could take the folder
  // while a last write is under way.
  writer_.reset();
  lock_.Release();
  unreadableKeys_.clear();
  filePath_.clear();
  values_.clear();
  changedKeys_.clear();
  deleteAllPending_ = false;

  std::error_code error;
  std::filesystem::create_directories(dataDir, error);
  if (error) return RunInMemory("cannot create the data folder " + dataDir.string() + ": " + error.message());

  const std::filesystem::path file = dataDir / FILE_NAME;
  if (!lock_.Take(dataDir)) return PlayBesideAnotherCopy(file);
  PrefsDatabase::Opening opening = PrefsDatabase::Open(file);
  std::string notice;
  // A damaged opening has already closed its connection, so the file can be renamed, and the
  // second Open then creates a new one under the old name.
  if (opening.outcome == PrefsDatabase::Outcome::damaged) {
    const std::optional<std::filesystem::path> movedTo = MoveAside(file, error);
    if (!movedTo) {
      return RunInMemory("the preferences file " + file.string() + " is damaged (" + opening.message +
                         ") and cannot be moved aside: " + error.message());
    }
    notice = "The preferences file " + file.string() + " was damaged (" + opening.message + "); moved it to " +
             movedTo->string() + " and started a fresh store";
    // Called for its log entry and the queued message only; its failed status is dropped, because
    // the fresh store makes this opening a success with a notice.
    Problem(notice);
    opening = PrefsDatabase::Open(file);
  }
  if (opening.outcome != PrefsDatabase::Outcome::opened) {
    // A read-only folder or a full disk: play on with the saved progress, kept in memory.
    PrefsDatabase::Opening reading = PrefsDatabase::Read(file);
    if (reading.outcome != PrefsDatabase::Outcome::opened) return RunInMemory(opening.message);
    values_ = std::move(reading.values);
    return RunInMemory(opening.message + "; playing on with the progress saved before");
  }

  writer_ = std::make_unique<PrefsWriter>(std::move(opening.database));
  values_ = std::move(opening.values);
  // These keys are not in values_, so getters return defaults for them. Noting them makes the
  // first Flush keep a copy and then delete their rows.
  for (const std::string& key : opening.unreadableKeys) NoteUnreadable(key);
  filePath_ = file;
  return PrefsStatus{true, notice};
}

// The other copy keeps saving; this one shows the progress saved so far and writes none.
PrefsStatus Prefs::PlayBesideAnotherCopy(const std::filesystem::path& file) {
  PrefsDatabase::Opening reading = PrefsDatabase::Open(file);
  if (reading.outcome == PrefsDatabase::Outcome::opened) values_ = std::move(reading.values);
  return RunInMemory("another copy of the game is running with the save folder " + file.parent_path().string());
}

// Relies on writer_ being null, as Open left it; the reason is kept for the messages of later
// flushes.
PrefsStatus Prefs::RunInMemory(const std::string& reason) {
  inMemoryReason_ = reason;
  return Problem("Preferences are kept in memory only and will not be saved: " + reason);
}

PrefsStatus Prefs::Problem(const std::string& message) {
  LogError(message);
  problems_.push_back(message);
  return PrefsStatus{false, message};
}

int Prefs::GetInt(const std::string& key, int defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const std::optional<int> value = PrefsConvert::ToInt(found->second);
  // The value stays in the map until the next Flush, so a setter called before then replaces it
  // and wins over the removal.
  if (!value) NoteUnreadable(key);
  return value.value_or(defaultValue);
}

float Prefs::GetFloat(const std::string& key, float defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const std::optional<float> value = PrefsConvert::ToFloat(found->second);
  if (!value) NoteUnreadable(key);
  return value.value_or(defaultValue);
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  // Only stored text counts here: an int 5 is not turned into "5" but gives the default and is
  // noted as unreadable.
  const std::string* value = std::get_if<std::string>(&found->second);
  if (value == nullptr) NoteUnreadable(key);
  return value != nullptr ? *value : defaultValue;
}

void Prefs::SetInt(const std::string& key, int value) { Store(key, value); }

void Prefs::SetFloat(const std::string& key, float value) {
  // SQLite binds NaN as NULL, which the table's NOT NULL value column rejects, and one rejected
  // row would fail the whole transaction.
  if (std::isnan(value)) {
    LogWarning("Refused to store NaN under the preference \"" + key + "\"; it keeps its previous value");
    return;
  }
  Store(key, value);
}

void Prefs::SetString(const std::string& key, const std::string& value) { Store(key, value); }

void Prefs::Store(const std::string& key, PrefsValue value) {
  const auto found = values_.find(key);
  // Equality covers the type too, so the int 1 replaced by the float 1.0 is a change. Setting the
  // same value again costs no write.
  if (found != values_.end() && found->second == value) return;
  values_.insert_or_assign(key, std::move(value));
  changedKeys_.insert(key);
}

bool Prefs::HasKey(const std::string& key) const { return values_.contains(key); }

void Prefs::DeleteKey(const std::string& key) {
  // The key stays in changedKeys_ without a value in values_, which is how a deletion is told to
  // the database.
  if (values_.erase(key) > 0) changedKeys_.insert(key);
}

void Prefs::DeleteAll() {
  values_.clear();
  // Earlier changes are covered by the wipe. Keys set afterwards are noted anew and written after
  // it: DeleteAll followed by SetInt("a", 1) leaves just "a" in the table.
  changedKeys_.clear();
  deleteAllPending_ = true;
}

PrefsStatus Prefs::Flush() {
  PrefsWriter::Batch batch;
  // Must come before changedKeys_ is taken below, because it adds the unreadable keys to that set.
  if (writer_ && !unreadableKeys_.empty()) batch.backupTo = BackupBeforeOverwriting();
  batch.deleteAll = std::exchange(deleteAllPending_, false);
  batch.changedKeys = std::exchange(changedKeys_, {});
  if (!writer_) {
    if (memoryByChoice_) return PrefsStatus{};
    const std::string message = "Preferences not saved: " + inMemoryReason_;
    LogWarning(message);
    return PrefsStatus{false, message};
  }
  // The batch gets its own copies of the changed values, so the game can go on changing values_
  // while the worker writes. A changed key without a value is a row to delete.
  for (const std::string& key : batch.changedKeys) {
    const auto value = values_.find(key);
    if (value != values_.end()) batch.values.insert(*value);
  }
  writer_->Submit(std::move(batch));
  return PrefsStatus{};
}

// Picks the copy's name and clears the unreadable values from memory; the copying itself is left
// to the writer, through the batch's backupTo.
std::filesystem::path Prefs::BackupBeforeOverwriting() {
  const std::filesystem::path copy = AsideName(filePath_, "unreadable");
  std::string keys;
  for (const std::string& key : std::exchange(unreadableKeys_, {})) {
    keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
    // Once the copy holds it, the value goes, so it reads as its default and the next start
    // neither copies the store again nor tells the player again. A value set since stays.
    if (changedKeys_.contains(key)) continue;
    values_.erase(key);
    changedKeys_.insert(key);
  }
  Problem("Some saved values could not be read (" + keys + "); a copy of the whole store was kept at " + copy.string() +
          " and they start again from their defaults");
  return copy;
}

PrefsStatus Prefs::WaitUntilWritten() {
  if (!writer_)
    return memoryByChoice_ ? PrefsStatus{} : PrefsStatus{false, "Preferences not saved: " + inMemoryReason_};
  return writer_->WaitUntilWritten();
}

PrefsStatus Prefs::Close(std::chrono::milliseconds patience) {
  if (!writer_) return PrefsStatus{};
  constexpr std::chrono::milliseconds PAUSE{100};
  const auto deadline = std::chrono::steady_clock::now() + patience;
  PrefsStatus status = writer_->WaitUntilWritten();
  // A failed write is tried once more whatever the cause, and further only while the file is busy.
  // The deadline is checked between tries: with 5 s of patience and tries that each wait 2 s for
  // the lock, the third starts at about 4.2 s and ends near 6.2 s.
  for (bool again = !status; again; again = !status && status.busy && std::chrono::steady_clock::now() < deadline) {
    writer_->Submit({});  // the failed write is kept; this sends it again
    status = writer_->WaitUntilWritten();
    if (!status) std::this_thread::sleep_for(PAUSE);
  }
  // The values stay readable in memory, but from here on Flush finds no writer and answers with
  // the reason set below.
  writer_.reset();
  inMemoryReason_ = "the store was closed";
  if (!status) LogError("The last changes were not saved before closing: " + status.message);
  return status;
}

void Prefs::ReportProblems() {
  if (writer_) {
    if (std::optional<PrefsStatus> failure = writer_->TakeFailure()) Problem(failure->message);
  }
  // The list is emptied before the first signal, so a problem raised by a listener is kept for the
  // next call and does not disturb this loop.
  for (std::string& message : std::exchange(problems_, {})) problemFound.Emit(std::move(message));
}

std::vector<std::string> Prefs::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& entry : values_) keys.push_back(entry.first);
  return keys;
}

}  // namespace eng
