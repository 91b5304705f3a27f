#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <map>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <tuple>

#include "BinaryRun.h"
#include "engine/prefs/Prefs.h"

namespace {

using Json = nlohmann::json;

Json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return Json::parse(in);
}

/// The lines of a --dump-every file by frame.
std::map<int, Json> ReadDumpLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::map<int, Json> lines;
  for (std::string line; std::getline(in, line);) {
    Json dump = Json::parse(line);
    lines[dump["frame"].get<int>()] = dump;
  }
  return lines;
}

/// The texts shown (on active objects) anywhere in a dump.
std::vector<std::string> ShownTexts(const Json& dump) {
  std::vector<std::string> texts;
  std::function<void(const Json&)> visit = [&](const Json& object) {
    if (!object["active"].get<bool>()) return;
    for (const Json& component : object["components"])
      if (component["type"] == "Text") texts.push_back(component["fields"]["text"]);
    for (const Json& child : object["children"]) visit(child);
  };
  for (const Json& object : dump["objects"]) visit(object);
  return texts;
}

bool Shows(const Json& dump, const std::string& text) {
  auto texts = ShownTexts(dump);
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

/// The game's record that outlives scenes: every component of the boot scene's "Game" object.
Json GameRecord(const Json& dump) {
  for (const Json& object : dump["objects"])
    if (object["name"] == "Game") return object["components"];
  return nullptr;
}

/// What decides a fight in a dump: every body's pose and velocity, each fighter's health, and
/// who won.
Json FightOutcome(const Json& dump) {
  Json out = {{"scene", dump["scene"]}, {"bodies", Json::array()}, {"fighters", Json::array()}};
  std::function<void(const Json&, const std::string&)> visit = [&](const Json& object, const std::string& parent) {
    const std::string path = parent + "/" + object["name"].get<std::string>();
    for (const Json& component : object["components"]) {
      const std::string type = component["type"];
      const Json& fields = component["fields"];
      if (type == "Rigidbody2D")
        out["bodies"].push_back({{"object", path},
                                 {"position", object["position"]},
                                 {"rotation", object["rotation"]},
                                 {"velocity", fields["velocity"]},
                                 {"angularVelocity", fields["angularVelocity"]}});
      if (type == "Ninja" || type == "TutorialNinja")
        out["fighters"].push_back({{"object", path}, {"health", fields["health"]}});
      if (type == "GameControl") out["won"] = {fields["p1Won"], fields["p2Won"]};
    }
    for (const Json& child : object["children"]) visit(child, path);
  };
  for (const Json& object : dump["objects"]) visit(object, "");
  return out;
}

/// What the game-over screen shows of a fight: the rewards it names and the balances after them.
Json GameOverRecord(const Json& dump) {
  Json out = {{"scene", dump["scene"]}};
  for (const Json& object : dump["objects"])
    for (const Json& component : object["components"]) {
      const Json& fields = component["fields"];
      if (component["type"] == "FightResult")
        for (const char* key : {"won", "gold", "silver", "weapon"}) out["reward"][key] = fields["gameOverPackage"][key];
      if (component["type"] == "Wallet") out["balance"] = {fields["gold"], fields["silver"]};
    }
  return out;
}

std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

/// Player 1's keys in a fight that starts at frame `from`: walks, jumps and swings.
std::string FightKeys(int from) {
  std::ostringstream keys;
  for (auto [at, key, down] : {std::tuple{0, "D", true},
                               {40, "D", false},
                               {40, "A", true},
                               {45, "D", true},
                               {70, "A", false},
                               {70, "D", false},
                               {100, "D", true},
                               {220, "D", false},
                               {300, "D", true},
                               {320, "A", true},
                               {400, "A", false},
                               {600, "D", false},
                               {700, "A", true},
                               {750, "A", false},
                               {800, "D", true},
                               {900, "D", false}})
    keys << from + at << " " << key << (down ? " down\n" : " up\n");
  return keys.str();
}

class ReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("tiltblade-replay-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  /// Plays the script for that many frames with the test's own saves folder, dumping the end.
  void Record(const std::string& script, int frames, const std::string& arguments) {
    std::ofstream(folder / "fight.script") << script;
    auto r = test::RunGame("--headless --data-dir '" + folder.string() + "' --seed 11 --input-script '" +
                           (folder / "fight.script").string() + "' --frames " + std::to_string(frames) + " --dump '" +
                           (folder / "original.json").string() + "' " + arguments);
    ASSERT_EQ(r.exitCode, 0) << r.output;
  }
  /// A scripted player 1 against the tactical computer, both with little health so that the fight
  /// is decided within the frames (and the game-over screen not yet shown).
  void RecordFight() {
    Record(FightKeys(240), 900,
           "--scene Hills --set FightSetup.p2Controller=AdvancedAIController --set FightSetup.p1Health=10"
           " --set FightSetup.p2Health=10");
  }
  std::vector<std::filesystem::path> Replays() const {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "replays")) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
  }
  /// A decided fight (over by frame 1200, its game-over screen shown), then the script's lines
  /// for the game-over screen, dumped every 100 frames.
  std::map<int, Json> FightThenGameOver(const std::string& gameOverScript, int frames) {
    Record(FightKeys(240) + gameOverScript, frames,
           "--dump-every 100 --scene Hills --set FightSetup.p2Controller=AdvancedAIController"
           " --set FightSetup.p1Health=10 --set FightSetup.p2Health=10");
    auto lines = ReadDumpLines(folder / "original.json");
    EXPECT_EQ(lines.at(1200)["scene"], "GameOver") << "the fight is over by frame 1200";
    EXPECT_TRUE(GameRecord(lines.at(1200)).is_array());
    return lines;
  }
  /// The newest replay, played headless on the test's saves folder: its last frame.
  Json Replayed() {
    auto r = test::RunGame("--replay '" + Replays().back().string() + "' --headless --data-dir '" + folder.string() +
                           "' --dump '" + (folder / "replayed.json").string() + "'");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    return ReadJson(folder / "replayed.json");
  }

  std::filesystem::path folder;
};

// The replay of a recorded fight, played headless, ends where the fight ended: the same fighters
// at the same places with the same health, and the same result.
TEST_F(ReplayTest, AReplayedFightEndsAsTheRecordedOne) {
  RecordFight();
  auto replays = Replays();
  ASSERT_EQ(replays.size(), 1u) << "one fight, one replay";
  Json original = ReadJson(folder / "original.json"), replayed = Replayed();
  Json outcome = FightOutcome(original);
  ASSERT_EQ(outcome["fighters"].size(), 2u) << outcome.dump(2);
  ASSERT_NE(outcome["won"], Json::array({false, false})) << "the recorded fight was decided: " << outcome.dump(2);
  EXPECT_EQ(FightOutcome(replayed), outcome);
  EXPECT_EQ(replayed["frame"], original["frame"]);
  EXPECT_EQ(replayed["scene"], "Hills");
}

// "Replay" on the game-over screen plays the fight inside the running game, labelled, to the same
// poses frame for frame, and comes back to the game-over screen as it was: same result, same
// balances, and no second recording of the replay.
TEST_F(ReplayTest, TheGameOverReplayPlaysTheFightInTheGameAndComesBack) {
  // The press at 1298 is let go at 1299: the replay's first frame is the run's 1300th.
  auto lines = FightThenGameOver("1298 click Replay\n", 2800);
  ASSERT_EQ(lines.at(1400)["scene"], "Hills");
  EXPECT_TRUE(Shows(lines.at(1400), "REPLAY"));
  Json recorded = FightOutcome(lines.at(1100));
  ASSERT_NE(recorded["won"], Json::array({false, false})) << "decided by frame 1100: " << recorded.dump(2);
  for (int frame = 100; frame <= 1100; frame += 100) {
    SCOPED_TRACE("fight frame " + std::to_string(frame));
    EXPECT_EQ(FightOutcome(lines.at(1300 + frame)), FightOutcome(lines.at(frame)));
  }
  const Json& back = lines.at(2800);
  EXPECT_EQ(back["scene"], "GameOver");
  EXPECT_FALSE(Shows(back, "REPLAY"));
  EXPECT_EQ(GameRecord(back), GameRecord(lines.at(1200)));
  EXPECT_EQ(Replays().size(), 1u) << "a replay watched is not recorded again";
}

// Each "Replay" plays in this process: three of them (left with Escape, left with the button,
// watched to the end) start no other program, and each comes back to the game-over screen.
TEST_F(ReplayTest, ThreeReplaysInTheGameLeaveNoProcessBehind) {
  // Programs the game starts and leaves behind come to this process when the game ends.
  ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  auto lines = FightThenGameOver(
      "1298 click Replay\n1400 Escape down\n1401 Escape up\n1500 click Replay\n1650 click Leave\n"
      "1750 click Replay\n",
      3000);
  for (auto [frame, scene] : {std::pair{1400, "Hills"},
                              {1500, "GameOver"},
                              {1600, "Hills"},
                              {1700, "GameOver"},
                              {1800, "Hills"},
                              {3000, "GameOver"}}) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    EXPECT_EQ(lines.at(frame)["scene"], scene);
  }
  EXPECT_EQ(GameRecord(lines.at(3000)), GameRecord(lines.at(1200)));
  int status = 0;
  EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1) << "a program the game started is left";
  EXPECT_EQ(errno, ECHILD);
}

// A won campaign fight (level 1 against a dummy that two jumps finish) pays 15 gold and 70
// silver; its replay ends on the game-over screen with the same rewards and balances, and the
// save the replay ran on is left as the fight left it.
TEST_F(ReplayTest, AWonFightsReplayShowsItsRewardsAndPaysNothingIntoTheSave) {
  std::string script = "20 click Campaign\n50 click 1\n90 click Skip\n120 click Go!\n";
  for (int frame = 400; frame <= 1400; frame += 100)
    script += std::to_string(frame) + " A down\n" + std::to_string(frame) + " D down\n" + std::to_string(frame + 40) +
              " A up\n" + std::to_string(frame + 40) + " D up\n";
  Record(script, 1850,
         R"(--set 'LevelManager.levels=[{"id": 1, "enemyHealth": 1, "enemySuitID": 100, "controllerType": "none"}]')");
  const Json shown = GameOverRecord(ReadJson(folder / "original.json"));
  ASSERT_EQ(shown["scene"], "GameOver");
  ASSERT_EQ(shown["reward"], Json({{"won", true}, {"gold", 15}, {"silver", 70}, {"weapon", -1}}));
  const std::string save = FileText(folder / eng::Prefs::FILE_NAME);
  ASSERT_FALSE(save.empty());
  EXPECT_EQ(GameOverRecord(Replayed()), shown);
  EXPECT_EQ(FileText(folder / eng::Prefs::FILE_NAME), save) << "the replay paid into the save";
}

// However the fight was reached and whatever happened in it, its replay ends on the same frame:
// through the menus from Home (the boot scene's objects start there, drawing random numbers),
// after a Restart from the pause menu (the physics world lived through the first fight), and
// with the window's focus lost and the pause it brings ended with Escape.
TEST_F(ReplayTest, AFightReachedAnyWayReplaysToItsLastFrame) {
  // Much health: every fight is still on when the frames run out.
  const std::string hills = "--scene Hills --set FightSetup.p1Health=1000 --set FightSetup.p2Health=1000 ";
  const std::string computers =
      hills + "--set FightSetup.p1Controller=AdvancedAIController --set FightSetup.p2Controller=BasicAIController";
  const std::string againstComputer = hills + "--set FightSetup.p2Controller=AdvancedAIController";
  struct Route {
    std::string name;
    std::string script;
    int frames;
    std::string arguments;
  };
  for (const Route& route : {
           Route{"the campaign from Home",
                 "20 click Campaign\n50 click 1\n90 click Skip\n120 click Go!\n" + FightKeys(400), 1500, ""},
           Route{"a restart of computers", "100 Escape down\n101 Escape up\n130 click Restart\n", 1400, computers},
           Route{"a restart after a walk",
                 FightKeys(200) + "300 Escape down\n301 Escape up\n330 click Restart\n" + FightKeys(500), 1400,
                 againstComputer},
           Route{"a lost focus", FightKeys(240) + "500 focus lost\n600 Escape down\n601 Escape up\n", 1300,
                 againstComputer},
       }) {
    SCOPED_TRACE(route.name);
    std::filesystem::remove_all(folder / "replays");
    Record(route.script, route.frames, route.arguments);
    Json outcome = FightOutcome(ReadJson(folder / "original.json"));
    ASSERT_EQ(outcome["scene"], "Hills") << "the run ends in the fight";
    ASSERT_EQ(outcome["fighters"].size(), 2u) << outcome.dump(2);
    EXPECT_EQ(FightOutcome(Replayed()), outcome);
  }
}

// A replay or an input script that is not a regular file (it could block for ever or never end)
// or above its stated size is refused unread, with the reason.
TEST_F(ReplayTest, AReplayOrScriptThatIsNoRegularFileOrTooLargeIsRefused) {
  const std::string fifo = (folder / "fifo").string(), huge = (folder / "huge").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::ofstream{huge}.close();
  std::filesystem::resize_file(huge, (std::uintmax_t{64} << 20) + 1);  // sparse: no room taken
  for (const auto& [option, file, reason] : {std::tuple{"--replay", fifo, "not a regular file"},
                                             {"--replay", std::string("/dev/zero"), "not a regular file"},
                                             {"--replay", huge, "larger than 67108864 bytes"},
                                             {"--input-script", fifo, "not a regular file"},
                                             {"--input-script", std::string("/dev/zero"), "not a regular file"},
                                             {"--input-script", huge, "larger than 16777216 bytes"}}) {
    SCOPED_TRACE(std::string(option) + " " + file);
    // Timed, so that a game that does wait on the FIFO ends.
    auto r = test::RunBinary("/usr/bin/timeout",
                             "20 '" TILTBLADE_BINARY "' --headless " + std::string(option) + " '" + file + "'");
    EXPECT_EQ(r.exitCode, 3) << r.output;
    EXPECT_NE(r.output.find(reason), std::string::npos) << r.output;
  }
}

// A replay whose dump cannot be written fails like every other run that cannot write its dump.
TEST_F(ReplayTest, AReplayThatCannotWriteItsDumpFails) {
  Record(FightKeys(0), 120, "--scene Hills");
  auto r = test::RunGame("--replay '" + Replays().back().string() + "' --headless --dump /dev/full");
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_NE(r.output.find("cannot write the dump"), std::string::npos) << r.output;
}

TEST_F(ReplayTest, AReplayOfOtherContentSaysSoAndABadFileIsNamed) {
  RecordFight();
  auto file = Replays().at(0);
  Json replay = ReadJson(file);
  // Everything else in the file stays as recorded, so the version alone causes the refusal.
  replay["contentVersion"] = "0.0.1+0";
  std::ofstream(file) << replay.dump();
  auto r = test::RunGame("--replay '" + file.string() + "' --headless");
  EXPECT_EQ(r.exitCode, 3) << r.output;
  EXPECT_NE(r.output.find("recorded with content version 0.0.1+0"), std::string::npos) << r.output;

  // This is valid JSON with a format and a scene but without the rest of a replay, so the failure
  // is not one of syntax.
  std::ofstream(file) << R"({"format": 1, "scene": "Hills"})";
  r = test::RunGame("--replay '" + file.string() + "' --headless");
  EXPECT_EQ(r.exitCode, 3) << r.output;
  EXPECT_NE(r.output.find(file.string() + ": not a replay"), std::string::npos) << r.output;
}

// Simulations and runs on a store kept in memory record nothing; the saves folder keeps ten.
TEST_F(ReplayTest, OnlyTheLastTenFightsAreKeptAndSimulationsWriteNone) {
  auto r = test::RunGame("--simulate 1 --p1 basic --p2 basic --seed 3 --data-dir '" + folder.string() + "'");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  // This check must come before the folder is created by hand below.
  EXPECT_FALSE(std::filesystem::exists(folder / "replays"));

  std::filesystem::create_directories(folder / "replays");
  // Twelve files, numbered 000010 to 000021, plus the new fight make thirteen. Keeping ten removes
  // 10, 11 and 12, which leaves 000013 as the oldest.
  for (int i = 0; i < 12; ++i)
    std::ofstream(folder / "replays" / ("replay-20000101-0000" + std::to_string(10 + i) + "-000.json")) << "{}";
  r = test::RunGame("--headless --data-dir '" + folder.string() + "' --scene Hills --frames 30");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto replays = Replays();
  EXPECT_EQ(replays.size(), 10u);
  std::sort(replays.begin(), replays.end());
  EXPECT_EQ(replays.front().filename(), "replay-20000101-000013-000.json") << "the oldest go first";
  // The planted names start with replay-2000, so a last name that does not must be the fight just
  // recorded.
  EXPECT_EQ(replays.back().filename().string().rfind("replay-2000", 0), std::string::npos) << "the new one stays";
}

}  // namespace
