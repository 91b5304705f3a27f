/*
 * Stores preferences as typed rows in a single SQLite table. Open runs a chain of steps, each only
 * if the one before passed: schema, integrity, journal mode, reading the rows, preparing the write
 * statements. The outcome tells the caller what to do with the file: a damaged one may be moved
 * aside, an unavailable one must be left alone. Read is the fallback that loads values without
 * touching the folder. Write puts one batch into one transaction, so a failure leaves the previous
 * rows in place.
 */
#include "engine/prefs/PrefsDatabase.h"

#include <sqlite3.h>

#include <cctype>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/internal/PrefsConvert.h"

namespace eng {

namespace {

// The value column has no declared type, so SQLite keeps a number or text as it was bound. A
// change here must be matched in the expected columns of CheckSchema, or each new store is taken
// for damaged at its next opening.
constexpr const char* SCHEMA =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN ('int','float','string')), "
    "value NOT NULL)";
// How long a statement waits for another connection's lock before it fails with SQLITE_BUSY.
constexpr int BUSY_TIMEOUT_MS = 2000;

// Each value's type name in the table, in the order of the PrefsValue alternatives.
constexpr const char* TYPE_NAMES[] = {"int", "float", "string"};

struct Problem {
  PrefsDatabase::Outcome outcome;
  std::string reason;
};
using Check = std::optional<Problem>;

Problem FromSqlite(int status, sqlite3* connection) {
  // Extended result codes carry the primary code in their low byte: 267 (SQLITE_CORRUPT_VTAB) &
  // 0xff is 11, SQLITE_CORRUPT. Without the mask such a file would count as unavailable and not as
  // damaged.
  const int primary = status & 0xff;
  const bool damaged = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
  return Problem{damaged ? PrefsDatabase::Outcome::damaged : PrefsDatabase::Outcome::unavailable,
                 sqlite3_errmsg(connection)};
}

struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

/// Runs a query and hands each result row to onRow; SQLITE_OK when all rows were read.
int ForEachRow(sqlite3* connection, const char* sql, const std::function<void(sqlite3_stmt*)>& onRow) {
  sqlite3_stmt* raw = nullptr;
  const int prepared = sqlite3_prepare_v2(connection, sql, -1, &raw, nullptr);
  // Takes ownership before the check, so the statement is finalized on each way out; finalizing
  // the null left by a failed prepare does nothing.
  Statement statement(raw);
  if (prepared != SQLITE_OK) return prepared;
  int status;
  while ((status = sqlite3_step(raw)) == SQLITE_ROW) onRow(raw);
  // Callers compare with SQLITE_OK alone. On an error onRow may already have seen some rows, so
  // what it collected is incomplete.
  return status == SQLITE_DONE ? SQLITE_OK : status;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  // The length comes from SQLite, so text with zero bytes inside is kept whole. It is asked for
  // after the text, because the conversion to text can change it.
  return text != nullptr ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : "";
}

// Only after the file passed its checks: switching the journal writes to a damaged file's header.
Check UseWriteAheadLog(sqlite3* connection) {
  // A write-ahead log synced only at checkpoints: a killed process keeps every commit, and a
  // power loss may lose the last commits but leaves the old or the new state, never a mix.
  for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"}) {
    const int status = sqlite3_exec(connection, pragma, nullptr, nullptr, nullptr);
    if (status != SQLITE_OK) return FromSqlite(status, connection);
  }
  return std::nullopt;
}

struct Column {
  std::string name;
  std::string type;
  bool notNull;
  bool primaryKey;
  bool operator==(const Column&) const = default;
};

/// The table and its key's index are the store's own; SQLite's internal tables are harmless.
/// Anything else (a trigger, a view, an index, a table) came from elsewhere and may change what
/// a save does: a trigger could wipe every row at the next write.
bool MadeByTheStore(const std::string& type, const std::string& name) {
  if (type == "table") return name == "prefs" || name.starts_with("sqlite_");
  // SQLite makes the index sqlite_autoindex_prefs_1 itself for the TEXT primary key.
  return type == "index" && name.starts_with("sqlite_autoindex_prefs_");
}

Check CheckSchema(sqlite3* connection) {
  int objectCount = 0;
  std::string foreign;
  int status = ForEachRow(connection, "SELECT type, name FROM sqlite_master", [&](sqlite3_stmt* row) {
    ++objectCount;
    const std::string type = ColumnText(row, 0);
    const std::string name = ColumnText(row, 1);
    // Only the first foreign object is kept, for the message; one is enough to reject the file.
    if (foreign.empty() && !MadeByTheStore(type, name)) foreign = type + " \"" + name + "\"";
  });
  if (status != SQLITE_OK) return FromSqlite(status, connection);
  if (!foreign.empty())
    return Problem{PrefsDatabase::Outcome::damaged, "it holds a " + foreign + " the game did not make"};
  std::vector<Column> columns;
  // In table_info, column 1 is the name, 2 the declared type, 3 the NOT NULL flag and 5 the
  // position in the primary key, 0 for none.
  status = ForEachRow(connection, "PRAGMA table_info(prefs)", [&](sqlite3_stmt* row) {
    columns.push_back(Column{ColumnText(row, 1), ColumnText(row, 2), sqlite3_column_int(row, 3) != 0,
                             sqlite3_column_int(row, 5) != 0});
  });
  if (status != SQLITE_OK) return FromSqlite(status, connection);
  // No columns means no prefs table. With no other object either, the file is new and gets the
  // table; otherwise it is some other database and is not written to.
  if (columns.empty()) {
    if (objectCount > 0) return Problem{PrefsDatabase::Outcome::damaged, "it holds no prefs table"};
    status = sqlite3_exec(connection, SCHEMA, nullptr, nullptr, nullptr);
    return status == SQLITE_OK ? std::nullopt : Check(FromSqlite(status, connection));
  }
  // The key is expected without NOT NULL, because SQLite does not imply it for a TEXT primary key.
  // That is also why ReadValues checks for a NULL key.
  const std::vector<Column> expected{
      {"key", "TEXT", false, true}, {"type", "TEXT", true, false}, {"value", "", true, false}};
  if (columns != expected) return Problem{PrefsDatabase::Outcome::damaged, "its prefs table has unexpected columns"};
  return std::nullopt;
}

Check CheckIntegrity(sqlite3* connection) {
  std::string verdict;
  const int status = ForEachRow(connection, "PRAGMA integrity_check", [&](sqlite3_stmt* row) {
    // A sound file gives the single row "ok"; a broken one gives a row per fault, of which the
    // first goes into the message. No row at all fails too, as the verdict stays empty.
    if (verdict.empty()) verdict = ColumnText(row, 0);
  });
  if (status != SQLITE_OK) return FromSqlite(status, connection);
  if (verdict != "ok") return Problem{PrefsDatabase::Outcome::damaged, "its integrity check failed: " + verdict};
  return std::nullopt;
}

/// Reads the row's value as the type the row names. Hand-edited rows may store it otherwise: a
/// value that still reads exactly as that type ("5000" or 5000.0 as an int) is taken.
bool ReadValue(sqlite3_stmt* row, PrefsValue& value) {
  const std::string type = ColumnText(row, 1);
  // Asked before the value is fetched as text, since SQLite leaves the reported type undefined
  // after a conversion.
  const int storage = sqlite3_column_type(row, 2);
  if (storage == SQLITE_NULL || storage == SQLITE_BLOB) return false;
  const std::string text = ColumnText(row, 2);
  // Stays empty for an unknown type name as well as for text that does not convert, and both make
  // the row unreadable.
  std::optional<PrefsValue> read;
  if (type == "int") read = PrefsConvert::ToInt(text);
  else if (type == "float") read = PrefsConvert::ToFloat(text);
  else if (type == "string") read = text;
  if (!read) return false;
  value = std::move(*read);
  return true;
}

Check ReadValues(sqlite3* connection, PrefsValues& values, std::vector<std::string>& unreadable) {
  const int status = ForEachRow(connection, "SELECT key, type, value FROM prefs", [&](sqlite3_stmt* row) {
    const std::string key = ColumnText(row, 0);
    PrefsValue value;
    // A bad row is skipped and listed without failing the load, so one broken value does not cost
    // the player the others.
    if (sqlite3_column_type(row, 0) == SQLITE_NULL || !ReadValue(row, value)) {
      LogWarning("Ignoring the stored preference \"" + key + "\": its value does not fit its type");
      unreadable.push_back(key);
      return;
    }
    values.emplace(key, std::move(value));
  });
  return status == SQLITE_OK ? std::nullopt : Check(FromSqlite(status, connection));
}

/// Steps a write statement once and makes it ready for the next use.
bool StepOnce(sqlite3_stmt* statement) {
  const bool done = sqlite3_step(statement) == SQLITE_DONE;
  // Reset after a failure too, or the statement could not be bound again for the next key.
  // Clearing the bindings keeps one row's text from reaching the next.
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return done;
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so callers may pass a temporary, as CopyTo does
  // with copy.string().
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

/// The path written for a file: URI, every byte but letters, digits, "/" and "-._~" escaped.
std::string UriPath(const std::filesystem::path& file) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  std::string escaped;
  for (const char c : file.string()) {
    const auto byte = static_cast<unsigned char>(c);
    // A "?" left as it is would end the path and start the URI's parameters. It is byte 0x3F, so 3
    // and 15 pick "%3F".
    if (std::isalnum(byte) || std::strchr("/-._~", c) != nullptr) escaped += c;
    else escaped += {'%', HEX[byte >> 4], HEX[byte & 15]};
  }
  return escaped;
}

}  // namespace

PrefsDatabase::PrefsDatabase(sqlite3* connection, std::filesystem::path file)
    : connection_(connection), file_(std::move(file)) {}

PrefsDatabase::~PrefsDatabase() {
  // Statements go before their connection. Those never prepared are null, which sqlite3_finalize
  // ignores.
  for (sqlite3_stmt* statement : {upsert_, remove_, removeAll_}) sqlite3_finalize(statement);
  sqlite3_close_v2(connection_);
}

PrefsDatabase::Opening PrefsDatabase::Open(const std::filesystem::path& file) {
  sqlite3* connection = nullptr;
  const int opened = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // The connection is closed with the database object on every path, also when opening failed.
  std::unique_ptr<PrefsDatabase> database(new PrefsDatabase(connection, file));
  Opening opening;
  if (opened == SQLITE_OK) sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MS);
  // The schema check comes first because it also creates the table in a new file, which the later
  // steps need.
  Check problem = opened != SQLITE_OK ? FromSqlite(opened, connection) : CheckSchema(connection);
  if (!problem) problem = CheckIntegrity(connection);
  if (!problem) problem = UseWriteAheadLog(connection);
  if (!problem) problem = ReadValues(connection, opening.values, opening.unreadableKeys);
  if (!problem) {
    const int prepared = database->PrepareStatements();
    if (prepared != SQLITE_OK) problem = FromSqlite(prepared, connection);
  }
  if (problem) {
    opening.outcome = problem->outcome;
    // For damage only the bare reason is given, because Prefs::Open sets it inside a sentence of
    // its own.
    opening.message = problem->outcome == Outcome::damaged
                          ? problem->reason
                          : "Cannot open the preferences file " + file.string() + ": " + problem->reason;
    // Rows read before a later step failed are dropped. Returning also destroys the database
    // object, which closes the file so the caller can rename it.
    opening.values.clear();
    return opening;
  }
  opening.outcome = Outcome::opened;
  opening.database = std::move(database);
  return opening;
}

PrefsDatabase::Opening PrefsDatabase::Read(const std::filesystem::path& file) {
  Opening opening;
  std::error_code error;
  // An immutable connection ignores the log, so reading on would show outdated values. For a
  // missing log file_size returns a huge number and sets the error, hence the second test; a
  // missing or empty log lets the reading go on.
  if (std::filesystem::file_size(file.string() + "-wal", error) > 0 && !error) {
    opening.message = "its write-ahead log holds changes that cannot be applied";
    return opening;
  }
  // Immutable: no locks and no side files, which a read-only folder or a full disk cannot take.
  const std::string uri = "file:" + UriPath(file) + "?immutable=1";
  sqlite3* connection = nullptr;
  const int opened = sqlite3_open_v2(uri.c_str(), &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  const PrefsDatabase closer(connection, file);
  // CheckSchema is left out because it would create a missing table, which a read-only connection
  // cannot do. A file without the table fails in ReadValues.
  Check problem = opened != SQLITE_OK ? FromSqlite(opened, connection) : CheckIntegrity(connection);
  if (!problem) problem = ReadValues(connection, opening.values, opening.unreadableKeys);
  if (problem) {
    opening.outcome = problem->outcome;
    opening.message = problem->reason;
    opening.values.clear();
    return opening;
  }
  opening.outcome = Outcome::opened;
  return opening;
}

int PrefsDatabase::PrepareStatements() {
  const std::pair<const char*, sqlite3_stmt**> statements[] = {
      {"INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
       "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
       &upsert_},
      {"DELETE FROM prefs WHERE key = ?1", &remove_},
      {"DELETE FROM prefs", &removeAll_},
  };
  for (const auto& [sql, statement] : statements) {
    // Each statement goes straight into its member, so the destructor frees those already prepared
    // when a later one fails. The persistent flag tells SQLite that they will be kept and used
    // many times.
    const int status = sqlite3_prepare_v3(connection_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
    if (status != SQLITE_OK) return status;
  }
  return SQLITE_OK;
}

PrefsStatus PrefsDatabase::Write(const PrefsValues& values, const std::set<std::string, std::less<>>& changedKeys,
                                 bool deleteAll) {
  PrefsStatus status = WriteInTransaction(values, changedKeys, deleteAll);
  // Some errors, such as a full disk, can make SQLite roll back by itself; autocommit is 0 only
  // while a transaction is still open. The status already holds its message, which the rollback
  // would otherwise replace.
  if (!status && sqlite3_get_autocommit(connection_) == 0) Execute("ROLLBACK");
  return status;
}

PrefsStatus PrefsDatabase::WriteInTransaction(const PrefsValues& values,
                                              const std::set<std::string, std::less<>>& changedKeys, bool deleteAll) {
  // IMMEDIATE takes the write lock at the start, so a file locked by another program fails here
  // before a row has changed. The wipe runs before the keys, so values set after a DeleteAll
  // survive it.
  bool written = Execute("BEGIN IMMEDIATE") && (!deleteAll || StepOnce(removeAll_));
  for (auto key = changedKeys.begin(); written && key != changedKeys.end(); ++key) {
    const auto value = values.find(*key);
    // A changed key with no value was deleted. The loop stops at the first failure, so the error
    // read below belongs to that step.
    written = value != values.end() ? WriteValue(*key, value->second) : RemoveValue(*key);
  }
  written = written && Execute("COMMIT");
  if (written) return PrefsStatus{};
  const int primary = sqlite3_errcode(connection_) & 0xff;
  // The last field marks a lock held by someone else, which Prefs::Close takes as worth trying
  // again until its deadline.
  return PrefsStatus{false, "Saving the preferences to " + file_.string() + " failed: " + LastError(),
                     primary == SQLITE_BUSY || primary == SQLITE_LOCKED};
}

bool PrefsDatabase::WriteValue(const std::string& key, const PrefsValue& value) {
  BindText(upsert_, 1, key);
  // The index of the alternative picks the type name: a float has index 1 and is stored as
  // "float". Reordering PrefsValue without TYPE_NAMES would mislabel rows.
  BindText(upsert_, 2, TYPE_NAMES[value.index()]);
  if (const int* number = std::get_if<int>(&value)) {
    sqlite3_bind_int(upsert_, 3, *number);
  } else if (const float* real = std::get_if<float>(&value)) {
    sqlite3_bind_double(upsert_, 3, *real);
  } else {
    BindText(upsert_, 3, std::get<std::string>(value));
  }
  return StepOnce(upsert_);
}

bool PrefsDatabase::RemoveValue(const std::string& key) {
  BindText(remove_, 1, key);
  // Deleting a key that has no row still ends in SQLITE_DONE, so it counts as success.
  return StepOnce(remove_);
}

bool PrefsDatabase::Execute(const char* sql) {
  return sqlite3_exec(connection_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

PrefsStatus PrefsDatabase::CopyTo(const std::filesystem::path& copy) {
  // VACUUM INTO writes a complete database that includes commits still in the write-ahead log,
  // which a plain copy of the main file would miss. It refuses a target that already holds data
  // and cannot run inside a transaction.
  sqlite3_stmt* raw = nullptr;
  int status = sqlite3_prepare_v2(connection_, "VACUUM INTO ?1", -1, &raw, nullptr);
  Statement statement(raw);
  if (status == SQLITE_OK) {
    BindText(raw, 1, copy.string());
    status = sqlite3_step(raw);
  }
  if (status == SQLITE_DONE) return PrefsStatus{};
  return PrefsStatus{false, "Copying the preferences to " + copy.string() + " failed: " + LastError()};
}

std::string PrefsDatabase::LastError() const { return sqlite3_errmsg(connection_); }

}  // namespace eng
