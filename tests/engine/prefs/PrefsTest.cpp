/*
 * Exercises the preference store against real SQLite files: a fixture test gets a folder of its
 * own, writes through Prefs, and checks the outcome by reopening the store or by reading the file
 * over a second SQLite connection. Setters change values in memory, Flush hands them to a worker
 * thread and WaitUntilWritten gives the result, so a test that looks at the file has to wait
 * first. Other cases damage the file, lock it, kill the writing process or limit file sizes, then
 * check which values survive and what the status message says. The last test opens no store and
 * checks only how the default data folder is chosen.
 */
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

/// Direct access to the store's file, the way tools see it.
class RawDatabase {
 public:
  // SQLite creates a file that does not exist yet, and the damage cases use this to build a
  // foreign database in an empty folder.
  explicit RawDatabase(const fs::path& file) { sqlite3_open(file.c_str(), &connection_); }
  ~RawDatabase() { sqlite3_close(connection_); }

  // Takes several statements separated by semicolons, as besidePrefs needs. A failed ASSERT
  // returns from this function only, so the calling test carries on after the failure is recorded.
  void Execute(const std::string& sql) {
    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(connection_, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
  }

  /// Each row of the query as text columns joined with '|'.
  std::vector<std::string> Rows(const std::string& sql) {
    std::vector<std::string> rows;
    // sqlite3_exec takes a plain function pointer, so the lambda captures nothing and reaches the
    // vector through the context argument. A row with key a and value 1 becomes "a|1".
    sqlite3_exec(
        connection_, sql.c_str(),
        [](void* context, int count, char** values, char**) {
          std::string row;
          for (int column = 0; column < count; ++column) row += (column > 0 ? "|" : "") + std::string(values[column]);
          static_cast<std::vector<std::string>*>(context)->push_back(row);
          // Any other value would make sqlite3_exec stop at this row.
          return 0;
        },
        &rows, nullptr);
    return rows;
  }

 private:
  sqlite3* connection_ = nullptr;
};

// A file that cannot be opened gives an empty string. Binary mode matters because the damage tests
// compare whole databases byte for byte.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces what the file held. The temporary stream closes at the end of the statement, so the
// bytes are written out before the caller goes on.
void WriteFile(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

/// Flushes and waits for the worker thread to write: the outcome of that write.
PrefsStatus FlushAndWait(Prefs& prefs) {
  // The status Flush returns is dropped on purpose: it comes before the worker has written, so
  // only the wait below can tell how the write went.
  prefs.Flush();
  return prefs.WaitUntilWritten();
}

class PrefsTest : public testing::Test {
 protected:
  void SetUp() override {
    SetLogQuiet(true);
    // mkdtemp overwrites the six X's in place with a unique ending, so it needs a writable buffer,
    // and the folder's name is known only after the call.
    std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    // Takes along the damaged and unreadable copies that a store left beside its file.
    fs::remove_all(folder_);
    SetLogQuiet(false);
  }

  fs::path File() const { return folder_ / Prefs::FILE_NAME; }

  // An earlier store on the folder must be gone before this is called: while it is open, a second
  // one gets a failed status, as ASecondCopyOnTheSameFolderPlaysWithoutSaving shows. That is why
  // the tests put their first store in a block.
  Prefs OpenStore() {
    Prefs prefs;
    const PrefsStatus status = prefs.Open(folder_);
    EXPECT_TRUE(status) << status.message;
    return prefs;
  }

  std::vector<fs::path> DamagedCopies() const {
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      // Only the start of the name is compared, so the tests do not depend on what the store
      // appends after the dash.
      if (entry.path().filename().string().starts_with("prefs.sqlite3.damaged-")) copies.push_back(entry.path());
    }
    return copies;
  }

  fs::path folder_;
};

TEST_F(PrefsTest, TypedValuesSurviveAReopen) {
  {
    Prefs prefs = OpenStore();
    prefs.SetInt("g", 1250);
    // The ends of the int range must come back unchanged, neither clipped nor taken as out of
    // range.
    prefs.SetInt("min", INT_MIN);
    prefs.SetInt("max", INT_MAX);
    prefs.SetFloat("v", 0.1f);
    prefs.SetString("Rt", "638448068967890000");
    prefs.SetString("empty", "");
    // Quotes, a statement separator and UTF-8 bytes in one value: it comes back whole only if it
    // is stored as data and not pasted into the SQL text.
    prefs.SetString("name", "Kenji \xe5\x8d\x83 'quoted'; DROP TABLE prefs;--");
    ASSERT_TRUE(FlushAndWait(prefs));
    prefs.SetInt("unsaved", 7);  // never flushed: closing the store must not save it
  }
  Prefs prefs = OpenStore();
  EXPECT_EQ(prefs.GetInt("g"), 1250);
  EXPECT_EQ(prefs.GetInt("min"), INT_MIN);
  EXPECT_EQ(prefs.GetInt("max"), INT_MAX);
  EXPECT_EQ(prefs.GetFloat("v"), 0.1f);
  EXPECT_EQ(prefs.GetString("Rt"), "638448068967890000");
  EXPECT_EQ(prefs.GetString("empty", "default"), "");
  EXPECT_EQ(prefs.GetString("name"), "Kenji \xe5\x8d\x83 'quoted'; DROP TABLE prefs;--");
  // Keys come in byte order, so the capital in "Rt" sorts before the lower-case names.
  EXPECT_EQ(prefs.Keys(), (std::vector<std::string>{"Rt", "empty", "g", "max", "min", "name", "v"}));

  // Absent keys give the default; a value of another type counts only when it says the same.
  EXPECT_FALSE(prefs.HasKey("unsaved"));
  EXPECT_EQ(prefs.GetInt("unsaved", -1), -1);
  // Conversion does not work in both directions: the int 1250 reads as the float 1250.0, but
  // asking for it as a string gives the default. The float 0.1 is no whole number, and the digits
  // of "Rt" are far beyond 32 bits, so both give GetInt's default.
  EXPECT_EQ(prefs.GetFloat("g", 1.0f), 1250.0f);
  EXPECT_EQ(prefs.GetString("g", "none"), "none");
  EXPECT_EQ(prefs.GetInt("v", 3), 3);
  EXPECT_EQ(prefs.GetInt("Rt", 0), 0);

  RawDatabase raw(File());
  // SQLite keeps the text of the CREATE statement, so this pins the schema word for word. The
  // damaged-file test repeats the same statement and has to change along with it.
  EXPECT_EQ(raw.Rows("SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
            std::vector<std::string>{"CREATE TABLE prefs (key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN "
                                     "('int','float','string')), value NOT NULL)"});
  EXPECT_EQ(raw.Rows("SELECT type, value FROM prefs WHERE key = 'g'"), std::vector<std::string>{"int|1250"});
}

TEST_F(PrefsTest, ChangingTypeAndDeletingReachTheFile) {
  {
    Prefs prefs = OpenStore();
    for (const char* key : {"a", "b", "c"}) prefs.SetInt(key, 1);
    ASSERT_TRUE(FlushAndWait(prefs));
    // The row of "a" already exists with type int, so the write has to replace both its type and
    // its value.
    prefs.SetString("a", "text");
    prefs.DeleteKey("b");
    EXPECT_FALSE(prefs.HasKey("b"));
    ASSERT_TRUE(FlushAndWait(prefs));
  }
  {
    Prefs prefs = OpenStore();
    EXPECT_EQ(prefs.GetString("a"), "text");
    EXPECT_EQ(prefs.Keys(), (std::vector<std::string>{"a", "c"}));
    // The deletion and the new key go out in the same flush. "d" is set after DeleteAll and must
    // survive it, while "a" and "c" must be gone from the file.
    prefs.DeleteAll();
    prefs.SetFloat("d", 2.5f);
    ASSERT_TRUE(FlushAndWait(prefs));
  }
  EXPECT_EQ(OpenStore().Keys(), std::vector<std::string>{"d"});
}

TEST_F(PrefsTest, NaNIsRefusedSoLaterFlushesStillWork) {
  Prefs prefs = OpenStore();
  prefs.SetFloat("v", 0.5f);
  // SQLite stores a NaN as NULL, which the value column's NOT NULL rejects, so an accepted NaN
  // would make the flush fail. The setter ignores it and 0.5 stays.
  prefs.SetFloat("v", std::nanf(""));
  EXPECT_EQ(prefs.GetFloat("v"), 0.5f);
  EXPECT_TRUE(prefs.Flush());
}

TEST_F(PrefsTest, FailedFlushWritesNothingAndKeepsTheChangesForARetry) {
  Prefs prefs = OpenStore();
  prefs.SetInt("a", 1);
  prefs.SetInt("b", 1);
  ASSERT_TRUE(FlushAndWait(prefs));

  // Rows are written in key order, so "m" fails after "a" and "b" were already written.
  RawDatabase raw(File());
  // RAISE(ABORT) undoes only the statement that set it off; earlier statements of a transaction
  // stand unless it is rolled back. That "a" and "b" still read 1 afterwards shows the flush is
  // written whole or not at all.
  raw.Execute(
      "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'm' BEGIN SELECT RAISE(ABORT, 'refused'); END");
  prefs.SetInt("a", 2);
  prefs.SetInt("b", 2);
  prefs.SetInt("m", 2);
  const PrefsStatus failed = FlushAndWait(prefs);
  EXPECT_FALSE(failed);
  EXPECT_NE(failed.message.find("refused"), std::string::npos) << failed.message;
  EXPECT_EQ(raw.Rows("SELECT key, value FROM prefs ORDER BY key"), (std::vector<std::string>{"a|1", "b|1"}));

  raw.Execute("DROP TRIGGER refuse");
  // No setter runs between the two flushes, so the three rows can only come from changes the store
  // kept after the failure.
  EXPECT_TRUE(FlushAndWait(prefs));
  EXPECT_EQ(raw.Rows("SELECT key, value FROM prefs ORDER BY key"), (std::vector<std::string>{"a|2", "b|2", "m|2"}));
}

TEST_F(PrefsTest, HandEditedRowsThatDoNotFitTheirTypeAreSkipped) {
  {
    Prefs prefs = OpenStore();
    prefs.SetInt("g", 10);
    ASSERT_TRUE(FlushAndWait(prefs));
  }
  // Three rows do not fit: 'abc' is no number, 9999999999 is above the int limit of 2147483647,
  // and x'00' is a blob and not text. The whole number 3 is a valid float and stays. The temporary
  // connection closes before the store opens.
  RawDatabase(File()).Execute(
      "INSERT INTO prefs VALUES ('text', 'int', 'abc'), ('huge', 'int', 9999999999), ('blob', 'string', x'00'), "
      "('whole', 'float', 3)");
  Prefs prefs = OpenStore();
  EXPECT_EQ(prefs.Keys(), (std::vector<std::string>{"g", "whole"}));
  EXPECT_EQ(prefs.GetFloat("whole"), 3.0f);
}

TEST_F(PrefsTest, AValueStoredOtherwiseIsReadWhenItFitsAndKeptAsideWhenItDoesNot) {
  {
    Prefs prefs = OpenStore();
    prefs.SetInt("seed", 1);
    ASSERT_TRUE(FlushAndWait(prefs));
  }
  // The value column has no declared type, so SQLite keeps the text '5000' as text and 5000.0 as a
  // real. 4294967301 is 2^32 + 5: cut to 32 bits it would read as 5, so the expected 0 shows that
  // it is refused, not truncated.
  const struct {
    const char* what;
    const char* row;
    int read;  // what GetInt("g", 0) gives
    bool keptAside;
  } cases[] = {
      {"gold as the text 5000", "('g', 'int', '5000')", 5000, false},
      {"gold as the real 5000.0", "('g', 'int', 5000.0)", 5000, false},
      {"gold with the type string", "('g', 'string', '5000')", 5000, false},
      {"gold beyond 32 bits", "('g', 'int', 4294967301)", 0, true},
      {"gold as a fraction", "('g', 'int', 12.5)", 0, true},
      {"gold as words", "('g', 'string', 'lots')", 0, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    // The key is the primary key, so the row saved by the case before is replaced and each case
    // starts from its own.
    RawDatabase(File()).Execute(std::string("INSERT OR REPLACE INTO prefs VALUES ") + each.row);
    // Taken before the store opens, because the save below overwrites the row. The copy kept aside
    // must still hold this value.
    const std::vector<std::string> stored = RawDatabase(File()).Rows("SELECT value FROM prefs WHERE key = 'g'");
    Prefs prefs = OpenStore();
    Object listener;
    std::vector<std::string> told;
    prefs.problemFound.Connect(listener, [&](std::string message) { told.push_back(message); });
    EXPECT_EQ(prefs.GetInt("g", 0), each.read);
    // For an unreadable row this writes the default 0 over the player's value, which is the moment
    // the old file has to be copied.
    prefs.SetInt("g", prefs.GetInt("g", 0));  // what the first save at start-up does
    ASSERT_TRUE(FlushAndWait(prefs));
    prefs.ReportProblems();
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      if (entry.path().filename().string().starts_with("prefs.sqlite3.unreadable-")) copies.push_back(entry.path());
    }
    // Stops the test on a mismatch, since the lines below index the first copy and the first
    // message.
    ASSERT_EQ(copies.size(), each.keptAside ? 1u : 0u);
    ASSERT_EQ(told.size(), each.keptAside ? 1u : 0u);
    if (each.keptAside) {
      EXPECT_NE(told[0].find(copies[0].string()), std::string::npos) << told[0];
      EXPECT_NE(told[0].find("\"g\""), std::string::npos) << told[0];
      EXPECT_EQ(RawDatabase(copies[0]).Rows("SELECT value FROM prefs WHERE key = 'g'"), stored);
      // The next case counts the copies in the same folder, so this one must not be left behind.
      fs::remove(copies[0]);
    }
  }
}

// A setting that no save writes (the volume, say) is copied aside once, not at every start.
TEST_F(PrefsTest, AnUnreadableValueIsKeptAsideOnceAndThenReadsAsItsDefault) {
  {
    Prefs prefs = OpenStore();
    prefs.SetInt("g", 1);
    ASSERT_TRUE(FlushAndWait(prefs));
  }
  RawDatabase(File()).Execute("INSERT INTO prefs VALUES ('v', 'float', 'loud'), ('m', 'int', 'on')");
  int told = 0;
  // Three starts over the same two unreadable rows. Each one saves "g", so the last leaves 4 in
  // the file.
  for (int start = 2; start <= 4; ++start) {
    Prefs prefs = OpenStore();
    Object listener;
    prefs.problemFound.Connect(listener, [&](const std::string&) { ++told; });
    EXPECT_EQ(prefs.GetFloat("v", 1), 1.0f);
    EXPECT_EQ(prefs.GetInt("m", 1), 1);
    prefs.SetInt("g", start);  // every start saves something else
    ASSERT_TRUE(FlushAndWait(prefs));
    prefs.ReportProblems();
  }
  int copies = 0;
  for (const auto& entry : fs::directory_iterator(folder_))
    copies += entry.path().filename().string().starts_with("prefs.sqlite3.unreadable-");
  // Both unreadable values share one copy and one message. The save of the first start also drops
  // their rows, as the final query shows, so later starts find nothing to complain about.
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(RawDatabase(File()).Rows("SELECT key, value FROM prefs ORDER BY key"), std::vector<std::string>{"g|4"});
}

TEST_F(PrefsTest, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
  const auto corruptPages = [](const fs::path& file) {
    {
      // The store closes at the end of this block, before its file is read and altered from
      // outside.
      Prefs prefs;
      prefs.Open(file.parent_path());
      for (int key = 0; key < 300; ++key) prefs.SetString("key" + std::to_string(key), std::string(40, 'x'));
      prefs.Flush();
    }
    std::string bytes = ReadFile(file);
    // Leaves the file's header alone, so it still looks like a database, and overwrites the 4096
    // bytes after the first 4096 with the pattern 0, 7, 14 and so on. The 300 keys above make the
    // file long enough to reach there.
    for (std::size_t at = 4096; at < 8192 && at < bytes.size(); ++at) bytes[at] = static_cast<char>(at * 7);
    WriteFile(file, bytes);
  };
  const auto createDatabase = [](const std::string& sql) {
    // The statement is captured by copy, because the returned function runs long after the
    // argument is gone.
    return [sql](const fs::path& file) { RawDatabase(file).Execute(sql); };
  };
  // The store's own table with something beside it that the game did not make.
  const auto besidePrefs = [&](const std::string& sql) {
    // This is the same CREATE statement that TypedValuesSurviveAReopen finds in a store's file, so
    // only the object added after it can make the store turn the file down.
    return createDatabase(
        "CREATE TABLE prefs (key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN ('int','float','string')), "
        "value NOT NULL); INSERT INTO prefs VALUES ('g', 'int', 5); " +
        sql);
  };
  const struct {
    const char* what;
    std::function<void(const fs::path&)> damage;
  } cases[] = {
      {"garbage bytes", [](const fs::path& file) { WriteFile(file, std::string(5000, '\x5a')); }},
      {"another table", createDatabase("CREATE TABLE scores (name TEXT, points INTEGER)")},
      {"other columns", createDatabase("CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT)")},
      {"damaged pages", corruptPages},
      {"a trigger", besidePrefs("CREATE TRIGGER wipe AFTER UPDATE ON prefs BEGIN DELETE FROM prefs; END")},
      {"a view", besidePrefs("CREATE VIEW gold AS SELECT value FROM prefs WHERE key = 'g'")},
      {"an index", besidePrefs("CREATE INDEX by_type ON prefs (type)")},
      {"a second table", besidePrefs("CREATE TABLE scores (name TEXT)")},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    // The copy made by the case before would otherwise be counted in this one.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    each.damage(File());
    const std::string damagedBytes = ReadFile(File());

    Prefs prefs;
    const PrefsStatus status = prefs.Open(folder_);
    // Moving a damaged file aside counts as success, yet the status still carries a message, which
    // must name both the store's file and the copy.
    EXPECT_TRUE(status) << status.message;
    EXPECT_TRUE(prefs.IsPersistent());
    EXPECT_TRUE(prefs.Keys().empty());
    const std::vector<fs::path> copies = DamagedCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadFile(copies[0]), damagedBytes);
    EXPECT_NE(status.message.find(File().string()), std::string::npos) << status.message;
    EXPECT_NE(status.message.find(copies[0].string()), std::string::npos) << status.message;

    prefs.SetInt("g", 5);
    ASSERT_TRUE(FlushAndWait(prefs));
    // Replacing the open store with an empty one lets go of the folder, so the next line can open
    // it.
    prefs = Prefs();
    EXPECT_EQ(OpenStore().GetInt("g"), 5);
  }
}

// Two copies on one save folder each saved their own balance: buying for 100 in one and 400 in
// the other from 1000 left 900 or 600, and both items.
TEST_F(PrefsTest, ASecondCopyOnTheSameFolderPlaysWithoutSaving) {
  // This store stays open throughout the block below, which is what makes the second one the later
  // copy.
  Prefs first = OpenStore();
  first.SetInt("g", 1000);
  ASSERT_TRUE(FlushAndWait(first));
  {
    Prefs second;
    const PrefsStatus status = second.Open(folder_);
    EXPECT_FALSE(status);
    EXPECT_NE(status.message.find("another copy of the game is running"), std::string::npos) << status.message;
    EXPECT_FALSE(second.IsPersistent());
    EXPECT_EQ(second.GetInt("g"), 1000) << "the progress saved so far shows";
    second.SetInt("g", 600);
    EXPECT_FALSE(second.Flush());
  }
  // The second store set 600 and could not flush it. The file must end with 900 from the first
  // store.
  first.SetInt("g", 900);
  ASSERT_TRUE(FlushAndWait(first));
  first.Close();
  first = Prefs();
  EXPECT_EQ(OpenStore().GetInt("g"), 900) << "the folder is free again once the first copy closed";
}

TEST_F(PrefsTest, UnusableFolderRunsInMemoryAndSaysSo) {
  // A plain file stands where a folder is needed, so creating the one below it fails even for
  // root, whom missing write permission would not stop.
  WriteFile(folder_ / "occupied", "not a folder");
  Prefs prefs;
  const PrefsStatus status = prefs.Open(folder_ / "occupied" / "tiltblade");
  EXPECT_FALSE(status);
  EXPECT_NE(status.message.find("memory"), std::string::npos) << status.message;
  EXPECT_FALSE(prefs.IsPersistent());

  prefs.SetInt("g", 3);
  EXPECT_EQ(prefs.GetInt("g"), 3);
  const PrefsStatus flushed = prefs.Flush();
  EXPECT_FALSE(flushed);
  EXPECT_NE(flushed.message.find("occupied"), std::string::npos) << flushed.message;
}

TEST_F(PrefsTest, KilledMidFlushLeavesTheOldOrTheNewState) {
  constexpr int KEYS = 50;
  for (int round = 0; round < 20; ++round) {
    // The child never leaves its loop and ends only by the signal, so it cannot run on into the
    // checks or the fixture's TearDown.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Prefs prefs;
      prefs.Open(folder_);
      // Continues from the generation the last round left on disk. All 50 keys of one flush carry
      // the same number, which makes a mixed state visible.
      for (int generation = prefs.GetInt("key0") + 1;; ++generation) {
        for (int key = 0; key < KEYS; ++key) prefs.SetInt("key" + std::to_string(key), generation);
        prefs.Flush();
      }
    }
    // Waits 2 to 8 milliseconds depending on the round, so the kill lands at different points of
    // opening and writing.
    std::this_thread::sleep_for(std::chrono::milliseconds(2 + round % 7));
    kill(child, SIGKILL);
    // The child must be gone, and its hold on the file with it, before the parent opens the store.
    waitpid(child, nullptr, 0);

    Prefs prefs = OpenStore();
    const std::vector<std::string> keys = prefs.Keys();
    // No keys means the kill came before the first write was complete. Otherwise all 50 must be
    // there, each with the number in key0.
    ASSERT_TRUE(keys.empty() || keys.size() == KEYS) << keys.size();
    for (int key = 1; key < static_cast<int>(keys.size()); ++key) {
      ASSERT_EQ(prefs.GetInt("key" + std::to_string(key)), prefs.GetInt("key0")) << "round " << round;
    }
  }
  EXPECT_TRUE(DamagedCopies().empty());
}

TEST_F(PrefsTest, FlushReturnsWhileTheFileIsBusyAndTheWriteLandsAfterwards) {
  Prefs prefs = OpenStore();
  prefs.SetInt("g", 1);
  ASSERT_TRUE(FlushAndWait(prefs));
  RawDatabase raw(File());
  raw.Execute("BEGIN EXCLUSIVE");
  prefs.SetInt("g", 2);
  EXPECT_TRUE(prefs.Flush());  // the worker thread waits for the lock, not the caller
  // The raw connection holds the write lock, so the worker cannot have stored the 2 yet.
  EXPECT_EQ(raw.Rows("SELECT value FROM prefs WHERE key = 'g'"), std::vector<std::string>{"1"});
  raw.Execute("COMMIT");
  EXPECT_TRUE(prefs.WaitUntilWritten());
  EXPECT_EQ(raw.Rows("SELECT value FROM prefs WHERE key = 'g'"), std::vector<std::string>{"2"});
}

TEST_F(PrefsTest, ClosingWaitsWhileAnotherProgramHoldsTheFileAndSaysWhenItGivesUp) {
  {
    Prefs prefs = OpenStore();
    prefs.SetInt("g", 1);
    ASSERT_TRUE(FlushAndWait(prefs));
    RawDatabase raw(File());
    raw.Execute("BEGIN EXCLUSIVE");
    prefs.SetInt("g", 2);
    prefs.Flush();
    // Only this thread uses the raw connection until the join, while the main thread sits in
    // Close.
    std::thread release([&raw] {
      std::this_thread::sleep_for(std::chrono::seconds(3));  // past one write's own wait for the lock
      raw.Execute("COMMIT");
    });
    const PrefsStatus closed = prefs.Close();
    release.join();
    EXPECT_TRUE(closed) << closed.message;
  }
  EXPECT_EQ(OpenStore().GetInt("g"), 2);

  Prefs prefs = OpenStore();
  RawDatabase raw(File());
  raw.Execute("BEGIN EXCLUSIVE");
  prefs.SetInt("g", 3);
  prefs.Flush();
  // With no time to wait, Close gives up while the lock is still held, marks the status busy and
  // names the file.
  const PrefsStatus closed = prefs.Close(std::chrono::milliseconds(0));
  raw.Execute("COMMIT");
  EXPECT_FALSE(closed);
  EXPECT_TRUE(closed.busy);
  EXPECT_NE(closed.message.find(File().string()), std::string::npos) << closed.message;
}

TEST_F(PrefsTest, AFailedWriteIsReportedOnceThroughTheSignal) {
  Prefs prefs = OpenStore();
  prefs.SetInt("a", 1);
  ASSERT_TRUE(FlushAndWait(prefs));
  // This trigger fires on UPDATE, so it depends on the store updating the row of an existing key
  // and not deleting and inserting it.
  RawDatabase(File()).Execute("CREATE TRIGGER refuse BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'refused'); END");
  Object listener;
  std::vector<std::string> heard;
  prefs.problemFound.Connect(listener, [&](std::string message) { heard.push_back(message); });
  prefs.SetInt("a", 2);
  EXPECT_FALSE(FlushAndWait(prefs));
  prefs.ReportProblems();
  // The second call must stay silent: a problem is handed over once and then forgotten.
  prefs.ReportProblems();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_NE(heard[0].find("refused"), std::string::npos) << heard[0];
}

TEST_F(PrefsTest, AFileSizeLimitFailsLikeAFullDiskAndKeepsTheSave) {
  {
    Prefs prefs = OpenStore();
    prefs.SetInt("g", 7);
    ASSERT_TRUE(FlushAndWait(prefs));
  }
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const auto size = static_cast<rlim_t>(fs::file_size(File()));
    // The limit is the file's present size, so it cannot grow. A limit cannot be lifted again
    // without privileges, so it is set in a child process.
    const rlimit limit{size, size};
    setrlimit(RLIMIT_FSIZE, &limit);
    Prefs prefs;
    prefs.Open(folder_);
    for (int key = 0; key < 500; ++key) prefs.SetString("big" + std::to_string(key), std::string(1000, 'x'));
    prefs.SetInt("g", 8);
    // Exit code 0 means the write failed as it should. _exit leaves without running destructors or
    // the test framework's exit code in the forked copy.
    _exit(FlushAndWait(prefs) ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Writing past the limit raises SIGXFSZ, which ends a process by default, so this also checks
  // that the store turns it into an ordinary error.
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write should have failed";
  Prefs prefs = OpenStore();
  EXPECT_EQ(prefs.Keys(), std::vector<std::string>{"g"});
  EXPECT_EQ(prefs.GetInt("g"), 7);
  EXPECT_TRUE(DamagedCopies().empty());
}

TEST_F(PrefsTest, AStoreThatCannotBeWrittenStillGivesTheSavedProgress) {
  {
    Prefs prefs = OpenStore();
    prefs.SetInt("g", 7);
    prefs.SetString("name", "Kenji");
    ASSERT_TRUE(FlushAndWait(prefs));
  }
  const std::string savedBytes = ReadFile(File());
  // A file-size limit of one byte: the log and its index cannot be made, as on a full disk.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit limit{1, 1};
    setrlimit(RLIMIT_FSIZE, &limit);
    Prefs prefs;
    const PrefsStatus status = prefs.Open(folder_);
    const bool told = !status && status.message.find("saved before") != std::string::npos;
    // The child reports by its exit code alone: 0 needs the message, both saved values and a store
    // that says it does not persist.
    _exit(told && prefs.GetInt("g") == 7 && prefs.GetString("name") == "Kenji" && !prefs.IsPersistent() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the saved values should be read, and the player told";
  // Reading progress from a store that cannot be written must leave its file untouched, byte for
  // byte.
  EXPECT_EQ(ReadFile(File()), savedBytes);
  EXPECT_EQ(OpenStore().GetInt("g"), 7);
}

/// Sets an environment variable for one scope and puts the old value back afterwards.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    // Copied into a string, because the pointer from getenv may no longer hold once the variable
    // is set anew.
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  // A variable that was not set before is removed again, not left as an empty one.
  ~ScopedEnvironment() { Set(old_ ? old_->c_str() : nullptr); }
  void Set(const char* value) { value != nullptr ? setenv(name_, value, 1) : unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name has to outlive the object; the tests pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(PrefsDataDirTest, FollowsXdgDataHomeThenHome) {
  ScopedEnvironment home("HOME", "/home/player");
  ScopedEnvironment dataHome("XDG_DATA_HOME", "/data/xdg");
  // Paths compare part by part, so the trailing slash belongs to the expected result: without it
  // the two would differ.
  EXPECT_EQ(Prefs::DefaultDataDir(), fs::path("/data/xdg/tiltblade/"));
  dataHome.Set("relative/path");  // not absolute: ignored
  EXPECT_EQ(Prefs::DefaultDataDir(), fs::path("/home/player/.local/share/tiltblade/"));
  dataHome.Set(nullptr);
  EXPECT_EQ(Prefs::DefaultDataDir(), fs::path("/home/player/.local/share/tiltblade/"));
}

}  // namespace
}  // namespace eng
