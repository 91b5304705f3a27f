#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "BinaryRun.h"
#include "DumpJson.h"
#include "EngineFixture.h"

namespace test {
namespace {

// A new player through the real game: Home, the campaign, level 1's briefing, the fight against
// the training dummy (set to hang in the air from the start, so two jumps finish it), the
// game-over screen's next-level button and level 2's briefing; then the same save again.
TEST(CampaignRunTest, ANewPlayerClearsLevelOneAndFindsLevelTwoOpen) {
  TempContent save;
  const std::string script = (save.Root() / "script.txt").string();
  std::ofstream lines(script);
  lines << "20 click Campaign\n50 click 1\n90 click Skip\n120 click Go!\n";
  for (int frame = 400; frame <= 1400; frame += 100)
    lines << frame << " A down\n" << frame << " D down\n" << frame + 40 << " A up\n" << frame + 40 << " D up\n";
  lines << "1900 click Next level\n";
  lines.close();
  const std::string common =
      " --headless --content " TILTBLADE_SOURCE_DIR " --data-dir " + (save.Root() / "save").string();
  const std::string dump = (save.Root() / "dump.json").string();
  RunResult run = RunGame(common + " --frames 1950 --input-script " + script +
                          R"( --set 'LevelManager.levels=[{"id": 1, "enemyHealth": 1, "enemySuitID": 100,)"
                          R"( "controllerType": "none"}, {"id": 2}, {"id": 3}]' --dump )" +
                          dump);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  Json state = Json::parse(std::ifstream(dump));
  EXPECT_EQ(state["scene"], "LevelMenu");
  EXPECT_EQ((*FieldsOf(*FindObject(state["objects"], "Game"), "FightSetup"))["activeLevel"], 2);

  run = RunGame(common + " --scene LevelSelect --frames 3 --dump " + dump);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  state = Json::parse(std::ifstream(dump));
  for (const auto& [name, open] : {std::pair{"Level 2", true}, std::pair{"Level 3", false}}) {
    const Json* button = FindObject(state["objects"], name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_EQ((*FieldsOf(*button, "Button"))["interactable"], open) << name;
  }
}

}  // namespace
}  // namespace test
