#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/net/LossyRelay.h"
#include "online/OnlineRun.h"

namespace {

using Json = nlohmann::json;

// Little health, so that the scripted fight is decided within seconds.
const std::string HOST_SET_UP = "--seed 5 --set FightSetup.p1Health=10 --set FightSetup.p2Health=10";

Json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return Json::parse(in);
}

std::filesystem::path OnlyReplay(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder / "replays")) files.push_back(entry.path());
  EXPECT_EQ(files.size(), 1u) << "one fight, one replay";
  return files.empty() ? std::filesystem::path() : files.front();
}

// Two games steer one fight each from its own script; both end it on the same frame with the
// same winner and the same state, and each recorded it as the same replay, which plays back.
TEST(OnlineLoopbackTest, BothSidesEndTheFightAlike) {
  test::OnlinePair pair("loopback");
  auto host = pair.Host(test::OnlineFightKeys(1), HOST_SET_UP);
  auto joiner = test::RunGame(pair.JoinArguments(test::OnlineFightKeys(2), ""));
  auto hosted = host.get();
  ASSERT_EQ(hosted.exitCode, 0) << hosted.output;
  ASSERT_EQ(joiner.exitCode, 0) << joiner.output;
  Json a = test::OnlineResult(hosted), b = test::OnlineResult(joiner);
  ASSERT_EQ(a["online"], "over") << hosted.output;
  EXPECT_NE(a["winner"], "none");
  for (const char* field : {"frame", "winner", "hash", "delay"}) EXPECT_EQ(a[field], b[field]) << field;
  EXPECT_GE(a["delay"].get<int>(), 2);

  Json hostReplay = ReadJson(OnlyReplay(pair.Folder("host")));
  Json joinerReplay = ReadJson(OnlyReplay(pair.Folder("joiner")));
  for (const char* field : {"scene", "seed", "setup", "frameTimes", "events"})
    EXPECT_EQ(hostReplay[field], joinerReplay[field]) << field;
  auto replayed = test::RunGame("--replay '" + OnlyReplay(pair.Folder("joiner")).string() + "' --headless --dump -");
  ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
  EXPECT_NE(replayed.output.find("\"scene\":\"GameOver\""), std::string::npos) << "the replayed fight reached its end";
}

}  // namespace

// The same over a poor line: a tenth of the packets lost each way and the rest delayed by
// 100 ms, give or take 30. Both sides still run one fight, with the longer delay the line asks.
TEST(OnlineLoopbackTest, APoorLineChangesNothingButThePace) {
  test::OnlinePair pair("lossy");
  auto relay =
      eng::LossyRelay::Start(pair.Port(), {0.1, std::chrono::milliseconds(100), std::chrono::milliseconds(30), 7});
  ASSERT_TRUE(relay) << relay.Error().message;
  auto host = pair.Host(test::OnlineFightKeys(1), HOST_SET_UP);
  auto joiner = test::RunGame(pair.JoinArguments(test::OnlineFightKeys(2), "", relay.Value()->Port()));
  auto hosted = host.get();
  ASSERT_EQ(hosted.exitCode, 0) << hosted.output;
  ASSERT_EQ(joiner.exitCode, 0) << joiner.output;
  Json lossy = test::OnlineResult(hosted), b = test::OnlineResult(joiner);
  for (const char* field : {"frame", "winner", "hash", "delay"}) EXPECT_EQ(lossy[field], b[field]) << field;
  EXPECT_GT(relay.Value()->Lost(), 0);
  EXPECT_GE(lossy["delay"].get<int>(), 6) << "a round trip of about 200 ms: " << lossy.dump();
}

// One side's player 1 is pushed: at the next state hash both sides end with "Out of sync", and
// each writes the fight's replay and a dump of both sides' states into its save folder.
TEST(OnlineLoopbackTest, AStateThatDiffersEndsBothSidesOutOfSync) {
  test::OnlinePair pair("desync");
  auto host = pair.Host(test::OnlineFightKeys(1), HOST_SET_UP + " --online-nudge 100");
  auto joiner = test::RunGame(pair.JoinArguments(test::OnlineFightKeys(2), ""));
  auto hosted = host.get();
  for (const auto* run : {&hosted, &joiner}) {
    EXPECT_EQ(run->exitCode, 1) << run->output;
    Json result = test::OnlineResult(*run);
    ASSERT_EQ(result["reason"], "Out of sync") << run->output;
    ASSERT_EQ(result["files"].size(), 2u) << "the replay and the dump: " << result.dump();
    EXPECT_TRUE(std::filesystem::exists(result["files"][0].get<std::string>()));
    Json dump = ReadJson(result["files"][1].get<std::string>());
    EXPECT_EQ(dump["frame"], 119) << "the first hash after the push";
    EXPECT_NE(dump["own"], dump["peer"]);
    EXPECT_EQ(dump["own"]["frame"], dump["peer"]["frame"]);
  }
}

// The joiner is killed in the fight; a third game that tries to join meanwhile is turned away.
// The host ends with "Connection lost".
TEST(OnlineLoopbackTest, AKilledPeerIsLostAndAThirdIsTurnedAway) {
  test::OnlinePair pair("killed");
  auto host = pair.Host(test::OnlineFightKeys(1), HOST_SET_UP);
  auto killed = std::async(std::launch::async, [&] {
    return test::RunBinary("/usr/bin/timeout", "-s KILL 4 '" + std::string(TILTBLADE_BINARY) + "' " +
                                                   pair.JoinArguments(test::OnlineFightKeys(2), ""));
  });
  std::this_thread::sleep_for(std::chrono::seconds(2));
  std::filesystem::create_directories(pair.Folder("third"));
  auto third = test::RunGame("--headless --data-dir '" + pair.Folder("third").string() +
                             "' --join 127.0.0.1:" + std::to_string(pair.Port()));
  EXPECT_EQ(third.exitCode, 1) << third.output;
  EXPECT_EQ(test::OnlineResult(third)["reason"], "The host is full: a match is already under way there")
      << third.output;
  killed.get();
  auto hosted = host.get();
  EXPECT_EQ(hosted.exitCode, 1) << hosted.output;
  Json result = test::OnlineResult(hosted);
  EXPECT_EQ(result["reason"], "Connection lost") << hosted.output;
}

// A joiner whose content differs from the host's is refused, with both versions named.
TEST(OnlineLoopbackTest, ADifferentContentVersionIsRefusedWithBothNamed) {
  test::OnlinePair pair("version");
  const auto content = pair.Folder("joiner") / "content";
  std::filesystem::create_directories(content);
  std::filesystem::copy(std::filesystem::path(TILTBLADE_SOURCE_DIR) / "data", content / "data",
                        std::filesystem::copy_options::recursive);
  std::filesystem::create_directory_symlink(std::filesystem::path(TILTBLADE_SOURCE_DIR) / "assets", content / "assets");
  std::ofstream(content / "data" / "catalogue" / "suits.json", std::ios::app) << "\n";
  auto host = std::async(std::launch::async, [&] {
    return test::RunBinary("/usr/bin/timeout", "-s INT 8 '" + std::string(TILTBLADE_BINARY) + "' " +
                                                   pair.Arguments("host", "", "--host " + std::to_string(pair.Port())));
  });
  auto joiner = test::RunGame(pair.JoinArguments("", "--content '" + content.string() + "'"));
  EXPECT_EQ(joiner.exitCode, 1) << joiner.output;
  const std::string reason = test::OnlineResult(joiner)["reason"];
  EXPECT_EQ(reason.rfind("Refused: the host has content version ", 0), 0u) << reason;
  EXPECT_EQ(std::count(reason.begin(), reason.end(), '+'), 2) << "both versions named: " << reason;
  host.get();
}
