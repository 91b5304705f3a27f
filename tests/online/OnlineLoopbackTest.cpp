#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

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
