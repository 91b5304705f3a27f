#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BinaryRun.h"
#include "DumpJson.h"
#include "EngineFixture.h"
#include "engine/core/Objects.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"

namespace test {
namespace {

/// From Home into level 1's fight, as a new player goes.
const char* const INTO_LEVEL_ONE = "20 click Campaign\n50 click 1\n90 click Skip\n120 click Go!\n";
/// What the first lesson says once the dummy hangs in the air, to a player at the keyboard.
const char* const KEYBOARD_JUMP_LESSON = "PRESS A AND D, OR BOTH ARROWS, AT ONCE TO JUMP";

/// The two keys held in turn from frame `from` to `to`: right, then left, and every third round
/// both together (a jump). The training dummy comes to the player, and this finishes it.
std::string Skirmish(const std::string& left, const std::string& right, int from, int to) {
  std::string lines;
  auto hold = [&lines](int frame, const std::string& key, int frames) {
    lines += std::to_string(frame) + " " + key + " down\n" + std::to_string(frame + frames) + " " + key + " up\n";
  };
  for (int frame = from, round = 1; frame < to; ++round) {
    if (round % 3 == 0) {
      hold(frame, left, 30);
      hold(frame, right, 30);
      frame += 35;
    }
    hold(frame, right, 40);
    hold(frame + 43, left, 40);
    frame += 86;
  }
  return lines;
}

/// The text of the object of that name in a dump, or empty.
std::string TextOf(const Json& dump, const std::string& name) {
  const Json* object = FindObject(dump["objects"], name);
  const Json* text = object ? FieldsOf(*object, "Text") : nullptr;
  return text ? (*text)["text"].get<std::string>() : std::string();
}

/// The built game run on a fresh save folder with an input script.
class ScriptedPlayTest : public ::testing::Test {
 protected:
  /// Writes a dump line every 20 frames, or only the last frame's when `everyFrames` is 0.
  RunResult Play(const std::string& script, int frames, int seed, const std::string& extra = "", int everyFrames = 20) {
    std::filesystem::remove_all(SaveDir());
    std::ofstream(ScriptFile()) << script;
    return RunGame("--headless --content " TILTBLADE_SOURCE_DIR " --seed " + std::to_string(seed) + " --data-dir " +
                   SaveDir().string() + " --frames " + std::to_string(frames) + " --input-script " +
                   ScriptFile().string() + (everyFrames ? " --dump-every " + std::to_string(everyFrames) : "") +
                   " --dump " + DumpFile().string() + " " + extra);
  }
  std::vector<Json> Dumps() const { return DumpLines(DumpFile().string()); }
  /// A number the game saved, or -1 when it saved none under that key.
  int Saved(const std::string& key) const {
    eng::Prefs prefs;
    prefs.Open(SaveDir());
    return prefs.GetInt(key, -1);
  }

  std::filesystem::path SaveDir() const { return folder.Root() / "save"; }
  std::filesystem::path ScriptFile() const { return folder.Root() / "script.txt"; }
  std::filesystem::path DumpFile() const { return folder.Root() / "dump.json"; }

  TempContent folder;
};

TEST_F(ScriptedPlayTest, ANewPlayerOnTheArrowKeysAloneMeetsTheJumpLessonAndWinsLevelOne) {
  RunResult run = Play(std::string(INTO_LEVEL_ONE) + Skirmish("Left", "Right", 400, 5800), 6000, 3);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::vector<Json> dumps = Dumps();
  ASSERT_FALSE(dumps.empty());
  bool jumpLesson = false;
  for (const Json& dump : dumps) jumpLesson = jumpLesson || TextOf(dump, "TutorialText") == KEYBOARD_JUMP_LESSON;
  EXPECT_TRUE(jumpLesson) << "the dummy never took to the air";
  EXPECT_EQ(dumps.back()["scene"], "GameOver");
  EXPECT_EQ(Saved("nL"), 1) << "level 1 cleared";
  EXPECT_EQ(Saved("tu"), 0) << "the won fight ends the tutorial";
}

// The training dummy's suit stays in the fight set-up after level 1; a quick match must not
// take it from there, whatever the random picks.
TEST_F(ScriptedPlayTest, AQuickMatchAfterLevelOneNeverMeetsTheTrainingDummy) {
  // Level 1 is won by about frame 3600; the rest is room for a longer fight.
  const std::string script = std::string(INTO_LEVEL_ONE) + Skirmish("Left", "Right", 400, 6000) +
                             "6200 click Home\n6230 click Quick Match\n6260 click Fight!\n";
  for (int seed = 1; seed <= 20; ++seed) {
    RunResult run = Play(script, 6320, seed, "", 0);
    ASSERT_EQ(run.exitCode, 0) << "seed " << seed << ": " << run.output;
    const Json fight = Json::parse(std::ifstream(DumpFile()));
    ASSERT_TRUE(HasComponent(fight["objects"], "GameControl")) << "seed " << seed << ": no fight in " << fight["scene"];
    EXPECT_FALSE(HasComponent(fight["objects"], "TutorialNinja")) << "seed " << seed;
  }
}

/// Where on the versus set-up screen a tap sets the opponent's health to its least: asked of
/// the real screen, so the tap follows the layout.
eng::Vec2 LeastHealthOnTheVersusScreen() {
  eng::SetLogQuiet(true);
  eng::EngineOptions options;
  options.headless = true;
  options.contentRoot = TILTBLADE_SOURCE_DIR;
  options.memoryPrefs = true;
  eng::Engine engine(options);
  engine.Boot();
  engine.LoadSceneNow("Home");
  engine.RunFrames(2);
  const std::optional<eng::Vec2> versus = engine.ui().LabelledButtonCentre(engine.scene(), "Versus");
  if (!versus) return {};
  engine.input().PointerEvent(0, *versus, true);
  engine.RunFrames(1);
  engine.input().PointerEvent(0, *versus, false);
  engine.RunFrames(2);
  const eng::Slider* health = eng::FindObjectOfType<eng::Slider>();
  if (!health) return {};
  const eng::Rect r = health->GetComponent<eng::RectTransform>()->LayoutRect();
  return {r.x + 1, r.y + r.height / 2};
}

// Player 2 walks in and stands; player 1, against half the health, wins. A few seeds, since a
// scripted fight between two people is a scramble; every one of them leaves the purse alone.
TEST_F(ScriptedPlayTest, AVersusWinLeavesGoldAndSilverUnchanged) {
  const eng::Vec2 tap = LeastHealthOnTheVersusScreen();
  ASSERT_GT(tap.x, 0) << "no health slider on the versus screen";
  const std::string script = "5 click Versus\n10 tap " + std::to_string(std::lround(tap.x)) + " " +
                             std::to_string(std::lround(tap.y)) + "\n15 click Fight!\n300 Left down\n420 Left up\n" +
                             Skirmish("A", "D", 300, 7800);
  int wins = 0;
  for (int seed = 1; seed <= 4; ++seed) {
    RunResult run = Play(script, 8000, seed, "--set DevBalance.gold=50 --set DevBalance.silver=500", 0);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    wins += TextOf(Json::parse(std::ifstream(DumpFile())), "SessionScore") == "Player 1   1 : 0   Player 2";
    EXPECT_EQ(Saved("g"), 50) << "seed " << seed;
    EXPECT_EQ(Saved("s"), 500) << "seed " << seed;
  }
  EXPECT_GT(wins, 0) << "player 1 won none of the fights";
}

}  // namespace
}  // namespace test
