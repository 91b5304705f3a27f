#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/prefs/PrefsStatus.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

using PrefsValue = std::variant<int, float, std::string>;
using PrefsValues = std::map<std::string, PrefsValue, std::less<>>;

/// The SQLite file behind Prefs: one table of typed values, written in whole transactions.
class PrefsDatabase {
 public:
  enum class Outcome { opened, damaged, unavailable };
  struct Opening {
    Outcome outcome = Outcome::unavailable;
    std::string message;
    std::unique_ptr<PrefsDatabase> database;
    PrefsValues values;
    /// Keys whose stored value fits no type it could be read as; they were left out of values.
    std::vector<std::string> unreadableKeys;
  };

  /// Opens or creates the file and reads every value. A file that is not a database, has another
  /// schema or fails its integrity check comes back as damaged; a file that cannot be opened or
  /// created at all (no permission, locked, disk error) as unavailable.
  static Opening Open(const std::filesystem::path& file);
  /// Reads every value of a file that cannot be opened for writing (a read-only folder, a full
  /// disk) without writing anything, the side files included; opened holds no database then.
  /// Unavailable when a write-ahead log beside the file holds changes only a writer can apply.
  static Opening Read(const std::filesystem::path& file);

  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  /// In one transaction: removes every row first if deleteAll is set, then writes each changed
  /// key from values, or removes it when values no longer hold it. All or nothing.
  PrefsStatus Write(const PrefsValues& values, const std::set<std::string, std::less<>>& changedKeys, bool deleteAll);
  /// Writes a whole, consistent copy of the store to a new file.
  PrefsStatus CopyTo(const std::filesystem::path& copy);

 private:
  PrefsDatabase(sqlite3* connection, std::filesystem::path file);

  /// SQLITE_OK, or the status of the first statement that failed to compile.
  int PrepareStatements();
  PrefsStatus WriteInTransaction(const PrefsValues& values, const std::set<std::string, std::less<>>& changedKeys,
                                 bool deleteAll);
  bool WriteValue(const std::string& key, const PrefsValue& value);
  bool RemoveValue(const std::string& key);
  bool Execute(const char* sql);
  std::string LastError() const;

  sqlite3* connection_;
  std::filesystem::path file_;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* removeAll_ = nullptr;
};

}  // namespace eng
