#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "BinaryRun.h"

namespace {

using Json = nlohmann::json;

Json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return Json::parse(in);
}

/// What decides a fight in a dump: each fighter's pose and health, and who won.
Json FightOutcome(const Json& dump) {
  Json out = {{"fighters", Json::array()}};
  std::function<void(const Json&)> visit = [&](const Json& object) {
    for (const Json& component : object["components"]) {
      const std::string type = component["type"];
      const Json& fields = component["fields"];
      if (type == "Ninja")
        out["fighters"].push_back(
            {{"position", object["position"]}, {"rotation", object["rotation"]}, {"health", fields["health"]}});
      if (type == "GameControl") out["won"] = {fields["p1Won"], fields["p2Won"]};
    }
    for (const Json& child : object["children"]) visit(child);
  };
  for (const Json& object : dump["objects"]) visit(object);
  return out;
}

class ReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("tiltblade-replay-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  /// A scripted player 1 against the tactical computer, both with little health so that the fight
  /// is decided within the frames; the saves folder is the test's own.
  void RecordFight() {
    std::ofstream(folder / "fight.script") << "240 D down\n330 D up\n330 A down\n335 D down\n360 A up\n360 D up\n"
                                              "400 D down\n520 D up\n600 D down\n620 A down\n700 A up\n900 D up\n";
    auto r = test::RunGame("--headless --data-dir '" + folder.string() + "' --scene Hills --seed 11" +
                           " --set GameState.p2Controller=AdvancedAIController --set GameState.p1Health=10" +
                           " --set GameState.p2Health=10 --input-script '" + (folder / "fight.script").string() +
                           "' --frames 800 --dump '" + (folder / "original.json").string() + "'");
    ASSERT_EQ(r.exitCode, 0) << r.output;
  }
  std::vector<std::filesystem::path> Replays() const {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "replays")) files.push_back(entry.path());
    return files;
  }

  std::filesystem::path folder;
};

// The replay of a recorded fight, played headless, ends where the fight ended: the same fighters
// at the same places with the same health, and the same result.
TEST_F(ReplayTest, AReplayedFightEndsAsTheRecordedOne) {
  RecordFight();
  auto replays = Replays();
  ASSERT_EQ(replays.size(), 1u) << "one fight, one replay";
  auto r = test::RunGame("--replay '" + replays[0].string() + "' --headless --dump '" +
                         (folder / "replayed.json").string() + "'");
  ASSERT_EQ(r.exitCode, 0) << r.output;

  Json original = ReadJson(folder / "original.json"), replayed = ReadJson(folder / "replayed.json");
  Json outcome = FightOutcome(original);
  ASSERT_EQ(outcome["fighters"].size(), 2u) << outcome.dump(2);
  ASSERT_NE(outcome["won"], Json::array({false, false})) << "the recorded fight was decided: " << outcome.dump(2);
  EXPECT_EQ(FightOutcome(replayed), outcome);
  EXPECT_EQ(replayed["frame"], original["frame"]);
  EXPECT_EQ(replayed["scene"], "Hills");
}

TEST_F(ReplayTest, AReplayOfOtherContentSaysSoAndABadFileIsNamed) {
  RecordFight();
  auto file = Replays().at(0);
  Json replay = ReadJson(file);
  replay["contentVersion"] = "0.0.1+0";
  std::ofstream(file) << replay.dump();
  auto r = test::RunGame("--replay '" + file.string() + "' --headless");
  EXPECT_EQ(r.exitCode, 3) << r.output;
  EXPECT_NE(r.output.find("recorded with content version 0.0.1+0"), std::string::npos) << r.output;

  std::ofstream(file) << R"({"format": 1, "scene": "Hills"})";
  r = test::RunGame("--replay '" + file.string() + "' --headless");
  EXPECT_EQ(r.exitCode, 3) << r.output;
  EXPECT_NE(r.output.find(file.string() + ": not a replay"), std::string::npos) << r.output;
}

// Simulations and runs on a store kept in memory record nothing; the saves folder keeps ten.
TEST_F(ReplayTest, OnlyTheLastTenFightsAreKeptAndSimulationsWriteNone) {
  auto r = test::RunGame("--simulate 1 --p1 basic --p2 basic --seed 3 --data-dir '" + folder.string() + "'");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_FALSE(std::filesystem::exists(folder / "replays"));

  std::filesystem::create_directories(folder / "replays");
  for (int i = 0; i < 12; ++i)
    std::ofstream(folder / "replays" / ("replay-20000101-0000" + std::to_string(10 + i) + "-000.json")) << "{}";
  r = test::RunGame("--headless --data-dir '" + folder.string() + "' --scene Hills --frames 30");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto replays = Replays();
  EXPECT_EQ(replays.size(), 10u);
  std::sort(replays.begin(), replays.end());
  EXPECT_EQ(replays.front().filename(), "replay-20000101-000013-000.json") << "the oldest go first";
  EXPECT_EQ(replays.back().filename().string().rfind("replay-2000", 0), std::string::npos) << "the new one stays";
}

}  // namespace
