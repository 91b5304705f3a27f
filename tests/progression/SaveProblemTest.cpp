#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <string>
#include <vector>

#include "ProgressionFixture.h"
#include "engine/ui/Text.h"
#include "progression/FightReward.h"
#include "progression/SaveNotice.h"

namespace test {
namespace {

/// The store's problems reach the player as a card in the game, and the game plays on.
class SaveProblemTest : public ProgressionFixture {
 protected:
  /// The texts of the notice cards on screen.
  static std::vector<std::string> Notices() {
    std::vector<std::string> texts;
    for (SaveNotice* notice : eng::FindObjectsOfType<SaveNotice>()) texts.push_back(notice->text->text);
    return texts;
  }

  // Opens its own connection to the file the running game uses. Callers first wait for pending
  // writes, so the statement does not compete with the store's worker thread for the database
  // lock.
  void ExecuteOnStore(const std::string& sql) {
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open((dataDir / eng::Prefs::FILE_NAME).c_str(), &connection), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(connection);
    sqlite3_close(connection);
  }
};

TEST_F(SaveProblemTest, ADamagedStoreMovedAsideIsShownOnScreen) {
  engine.reset();
  std::ofstream(dataDir / eng::Prefs::FILE_NAME) << std::string(5000, 'x');
  StartPersistentEngine();
  StartShippedGame();
  // Gives the card a further frame to appear after the one in which the save loaded.
  Frames(1);
  const std::vector<std::string> notices = Notices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NE(notices[0].find("damaged"), std::string::npos) << notices[0];
  EXPECT_NE(notices[0].find("moved it to"), std::string::npos) << notices[0];
}

TEST_F(SaveProblemTest, AFailedSaveIsShownOnScreenKeepsTheLastSaveAndIsWrittenLater) {
  StartShippedGame();
  Funds().gold = 40;
  Save().Save();
  ASSERT_TRUE(Store().WaitUntilWritten());
  EXPECT_TRUE(Notices().empty());

  ExecuteOnStore("CREATE TRIGGER refuse BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
  Funds().gold = 90;
  Save().Save();
  EXPECT_FALSE(Store().WaitUntilWritten());
  Frames(2);
  const std::vector<std::string> notices = Notices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NE(notices[0].find("disk is full"), std::string::npos) << notices[0];
  EXPECT_EQ(Funds().gold, 90);  // playing on with what was earned

  ExecuteOnStore("DROP TRIGGER refuse");
  Save().SaveExt();  // the next save carries the one that failed
  ASSERT_TRUE(Store().WaitUntilWritten());
  Restart();
  EXPECT_EQ(Funds().gold, 90);
}

// A reward saved in two writes could be cut between them: the weapon kept, its gold lost. A store
// that cannot be written says so at every save, which counts the saves.
TEST_F(SaveProblemTest, AFightsRewardIsOneSave) {
  std::ofstream(dataDir / "not a folder") << "x";
  StartEngine(TILTBLADE_SOURCE_DIR, dataDir / "not a folder" / "save");
  StartShippedGame();
  ASSERT_TRUE(Save().tutorial) << "the first won fight also ends the tutorial";
  testing::internal::CaptureStderr();
  FightReward{100, 50, 2, 3, false}.Grant();
  const std::string log = testing::internal::GetCapturedStderr();
  int saves = 0;
  for (std::size_t at = log.find("Preferences not saved"); at != std::string::npos;
       at = log.find("Preferences not saved", at + 1))
    ++saves;
  EXPECT_EQ(saves, 1) << log;
}

TEST_F(SaveProblemTest, TheCardGoesAwayByItself) {
  StartShippedGame();
  ASSERT_TRUE(Store().WaitUntilWritten());
  ExecuteOnStore("CREATE TRIGGER refuse BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'refused'); END");
  Funds().gold = 5;
  Save().Save();
  Store().WaitUntilWritten();
  Frames(2);
  ASSERT_EQ(Notices().size(), 1u);
  Frames(60 * 9);
  EXPECT_TRUE(Notices().empty());
}

}  // namespace
}  // namespace test
