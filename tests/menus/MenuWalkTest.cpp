/*
 * Walks the menus in two ways. MenuWalkTest writes an input script, runs the game binary as a
 * separate process and judges it by its exit code and the scene dumps it leaves behind.
 * FightEndTest boots the engine inside the test process, so it can click, hurt a fighter directly
 * and read the live fight record. The first suits whole click paths and exact frame timing, the
 * second fights that must reach the game-over screen.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/BinaryRun.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "fighter/Ninja.h"
#include "fighter/NinjaController.h"
#include "match/FightSetup.h"
#include "match/GameControl.h"
#include "progression/ProgressionFixture.h"

namespace test {
namespace {

/// Runs the game binary on a fresh save folder with an input script and collects the scenes it
/// passed through (one dump line every few frames).
class MenuWalkTest : public ProgressionFixture {
 protected:
  // Script lines start with the frame they act on, so `frames` has to reach past the last of them.
  // The engine is gone after this call: whatever the test wants in the save must be written before
  // it, and results are read from the dump.
  RunResult Play(const std::string& script, int frames, const std::string& extra = "") {
    engine.reset();  // the game alone holds the save folder
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the binary starts.
    std::ofstream(dataDir / "script.txt") << script;
    dumpFile = dataDir / "dump.jsonl";
    return RunBinary(TILTBLADE_BINARY, "--headless --seed 3 --data-dir '" + dataDir.string() + "' --frames " +
                                           std::to_string(frames) + " --input-script '" +
                                           (dataDir / "script.txt").string() + "' --dump-every 5 --dump '" +
                                           dumpFile.string() + "' " + extra);
  }
  // A dump that was never written gives an empty list, so callers check for that before using
  // back(). A malformed line throws from the parser and fails the test.
  std::vector<nlohmann::json> Dumps() const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(dumpFile);
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }
  // Repeats in a row collapse into one entry, but a return counts again: Home, Home, Armory, Home
  // becomes Home, Armory, Home. With a dump every 5 frames, a scene shown for less time can be
  // missed.
  std::vector<std::string> ScenesVisited() const {
    std::vector<std::string> scenes;
    for (const auto& dump : Dumps())
      if (scenes.empty() || scenes.back() != dump["scene"]) scenes.push_back(dump["scene"]);
    return scenes;
  }
  // Searches depth first, an object's own components before its children, and returns the first
  // match or null. The pointer leads into the JSON passed in, so the caller must keep that alive.
  static const nlohmann::json* FindComponent(const nlohmann::json& objects, const std::string& type) {
    for (const auto& object : objects) {
      for (const auto& component : object["components"])
        if (component["type"] == type) return &component;
      if (const auto* found = FindComponent(object["children"], type)) return found;
    }
    return nullptr;
  }
  static void CollectNames(const nlohmann::json& objects, std::vector<std::string>& names) {
    for (const auto& object : objects) {
      names.push_back(object["name"]);
      CollectNames(object["children"], names);
    }
  }

  std::filesystem::path dumpFile;
};

/// Home's entries that open a screen of their own (the free gift opens where it stands).
const struct HomeEntry {
  const char* label;
  const char* scene;
} HOME_ENTRIES[] = {{"Campaign", "LevelSelect"},  {"Quick Match", "P1WeaponSelect"},
                    {"Versus", "P1WeaponSelect"}, {"Daily Battle", "DailyBattle"},
                    {"Boxes", "BoxMenu"},         {"Armory", "Armory"},
                    {"Wardrobe", "Wardrobe"},     {"Settings", "Settings"}};

TEST_F(MenuWalkTest, EveryHomeEntryThatExistsOpensAndEscapeComesBack) {
  std::string script;
  std::vector<std::string> expected{"Home"};
  // An entry takes 25 frames: click at 5, Escape at 15, released at 16, next click at 30. Eight
  // entries bring the quit questions to frame 205.
  int frame = 5;
  for (const HomeEntry& entry : HOME_ENTRIES) {
    script += std::to_string(frame) + " click " + entry.label + "\n";
    script += std::to_string(frame + 10) + " Escape down\n" + std::to_string(frame + 11) + " Escape up\n";
    // The scene and the return to Home are both expected. The quit questions at the end add
    // nothing, since they are asked without leaving Home.
    expected.insert(expected.end(), {entry.scene, "Home"});
    frame += 25;
  }
  // Escape at home asks first; "No" stays, and the Quit entry asks the same question.
  script += std::to_string(frame) + " Escape down\n" + std::to_string(frame + 1) + " Escape up\n";
  script += std::to_string(frame + 10) + " click no\n";
  script += std::to_string(frame + 20) + " click QUIT\n";
  script += std::to_string(frame + 30) + " click No\n";
  RunResult run = Play(script, frame + 45);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(ScenesVisited(), expected);
}

TEST_F(MenuWalkTest, AnEntryWhoseScreenIsMissingCannotBeClicked) {
  // The first scene button on Home is the campaign's; point it at a scene that is not there.
  RunResult run = Play("5 click Campaign\n", 20, "--set LoadScene.sceneName=Nowhere");
  // A scripted click that finds no usable button ends the run with this code and names the label
  // in the output. The other tests' check for exit code 0 thus also proves that their clicks
  // landed.
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("\"Campaign\""), std::string::npos) << run.output;
}

TEST_F(MenuWalkTest, AQuickMatchFightsWithThePickedWeaponAndSuit) {
  StartGame();
  Save().GetWeaponSave(2).level = 1;
  Save().GetSuitSave(2).owned = true;
  // The binary loads its save from the same folder, so the weapon and suit must be on disk before
  // Play drops this engine.
  Save().Save();
  RunResult run = Play("5 click Quick Match\n15 click Bo Staff\n20 click Jade\n25 click Fight!\n", 120);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::vector<nlohmann::json> dumps = Dumps();
  ASSERT_FALSE(dumps.empty());
  const nlohmann::json& last = dumps.back();
  EXPECT_NE(last["scene"], "P1WeaponSelect") << "the fight began";
  // The fight record shows what the menu chose. The object name checked further down shows that
  // the choice also reached the fighter in the arena.
  const nlohmann::json* state = FindComponent(last["objects"], "FightSetup");
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->at("fields")["p1WeaponId"], 2);
  EXPECT_EQ(state->at("fields")["p1SuitId"], 2);
  EXPECT_NE(state->at("fields")["p2SuitId"], 2);
  std::vector<std::string> names;
  CollectNames(last["objects"], names);
  EXPECT_NE(std::find(names.begin(), names.end(), "Jade Ninja"), names.end()) << "player 1 wears the picked suit";
}

// Every click on a visible button acts at once, also when a slow frame gathers a whole click
// and the next press (touch lines put several changes into one frame).
TEST_F(MenuWalkTest, SkipThenGoStartsTheBriefingsFightOnTheFirstClickOfEach) {
  const std::string go = " 1660 995\n";  // the briefing's one button, "Skip" and then "Go!"
  // In the last case frame 10 holds press, release and press again, so the first click must skip
  // the dialogue and the second press must already count for "Go!", released at 11.
  const struct Case {
    const char* what;
    std::string script;
  } cases[] = {
      {"two clicks", "10 click Skip\n20 click Go!\n"},
      {"a click held over frames",
       "10 touch 1 down" + go + "14 touch 1 up" + go + "20 touch 1 down" + go + "26 touch 1 up" + go},
      {"a double click within one frame",
       "10 touch 1 down" + go + "10 touch 1 up" + go + "10 touch 1 down" + go + "11 touch 1 up" + go},
  };
  for (const Case& c : cases) {
    // Starts straight in the briefing with a level set, so the first scene in the dump is
    // LevelMenu and the second is the level's arena.
    RunResult run = Play(c.script, 40, "--scene LevelMenu --set FightSetup.activeLevel=2");
    ASSERT_EQ(run.exitCode, 0) << c.what << "\n" << run.output;
    std::vector<std::string> scenes = ScenesVisited();
    ASSERT_GE(scenes.size(), 2u) << c.what;
    EXPECT_EQ(scenes[0], "LevelMenu") << c.what;
    EXPECT_EQ(scenes[1], "Hills") << c.what << ": level 2's fight began";
  }
}

TEST_F(MenuWalkTest, TheHealthSliderThenFightStartsTheQuickMatchWithThatHealth) {
  const std::string slider = " 1150 832\n";  // three quarters along: 200 of 50 to 250
  const std::string fight = " 960 995\n";
  // The second case keeps finger 1 on the slider until frame 30, after the click at 25. The third
  // puts the whole slider tap and the press on the button into frame 15.
  const struct Case {
    const char* what;
    std::string script;
  } cases[] = {
      {"a tap on the slider, then a click",
       "15 touch 1 down" + slider + "16 touch 1 up" + slider + "25 click Fight!\n"},
      {"a click while the slider still holds a finger",
       "15 touch 1 down" + slider + "25 click Fight!\n30 touch 1 up" + slider},
      {"the slider and the button within one frame",
       "15 touch 1 down" + slider + "15 touch 1 up" + slider + "15 touch 1 down" + fight + "16 touch 1 up" + fight},
  };
  for (const Case& c : cases) {
    RunResult run = Play("5 click Quick Match\n" + c.script, 45);
    ASSERT_EQ(run.exitCode, 0) << c.what << "\n" << run.output;
    std::vector<nlohmann::json> dumps = Dumps();
    ASSERT_FALSE(dumps.empty()) << c.what;
    EXPECT_NE(dumps.back()["scene"], "P1WeaponSelect") << c.what << ": the fight began";
    const nlohmann::json* setup = FindComponent(dumps.back()["objects"], "FightSetup");
    ASSERT_NE(setup, nullptr) << c.what;
    // The tolerance covers the pixel position of the tap and the 0.01 that is taken off when the
    // choice is committed.
    EXPECT_NEAR(setup->at("fields")["p2Health"].get<float>(), 200, 0.5) << c.what;
  }
}

/// The real boot and scenes in this process, to play fights to their end.
class FightEndTest : public ProgressionFixture {
 protected:
  void SetUp() override {
    ProgressionFixture::SetUp();
    engine->Boot();
  }
  // The default limit is 90 seconds of play at 60 frames a second. A failed assertion here leaves
  // just this helper, and the calling test carries on.
  void PlayUntil(const std::string& sceneName, int maxFrames = 60 * 90) {
    for (int i = 0; i < maxFrames && engine->ActiveSceneName() != sceneName; ++i) Frames(1);
    ASSERT_EQ(engine->ActiveSceneName(), sceneName);
  }
};

TEST_F(FightEndTest, AQuickMatchRetryGoesBackToTheSetUp) {
  engine->LoadSceneNow("Home");
  Frames(2);
  Click("Quick Match");
  ASSERT_EQ(engine->ActiveSceneName(), "P1WeaponSelect");
  Click("Fight!");
  ASSERT_NE(eng::Service<GameControl>::Find(), nullptr);
  Frames(60 * 5);  // past the countdown
  // Far more than the 250 health the slider can give, so one hit ends the fight.
  eng::Service<GameControl>::Find()->Fighter(0)->TakeDamage(1000);
  PlayUntil("GameOver");
  Frames(2);
  Click("Retry");
  EXPECT_EQ(engine->ActiveSceneName(), "P1WeaponSelect");
}

// Each computer opponent is offered by its word, steers player 2 in the fight and is offered again the
// next time; two people get no computer to choose.
TEST_F(FightEndTest, TheChosenComputerSteersPlayerTwoAndIsKeptForTheNextQuickMatch) {
  const struct {
    const char* word;
    ControllerKind kind;
  } cases[] = {{"Basic", ControllerKind::basicAIController},
               {"Base", ControllerKind::baseAIController},
               {"Advanced", ControllerKind::advancedAIController}};
  // A fresh record starts with the advanced computer. The rounds therefore expect advanced, basic
  // and base on arrival, each being the choice of the round before.
  ControllerKind last = ControllerKind::advancedAIController;
  for (const auto& c : cases) {
    engine->LoadSceneNow("Home");
    Frames(2);
    Click("Quick Match");
    Frames(1);  // the row makes its buttons as the screen starts
    EXPECT_EQ(NextFight().sides[1].controller, last) << c.word << ": the last choice is kept";
    EXPECT_FALSE(engine->ui().LabelledButtonCentre(scene(), "Empty").has_value()) << "the dummy pays for nothing";
    Click(c.word);
    Click("Fight!");
    GameControl* match = eng::Service<GameControl>::Find();
    ASSERT_NE(match, nullptr) << c.word;
    auto* controller = match->Fighter(1)->GetComponent<NinjaController>();
    ASSERT_NE(controller, nullptr) << c.word;
    // The lookup above matches any kind of NinjaController, so the class name is compared to tell
    // the kinds apart.
    EXPECT_STREQ(controller->TypeName(), ControllerClassName(c.kind)) << c.word;
    last = c.kind;
  }
  engine->LoadSceneNow("Home");
  Frames(2);
  Click("Versus");
  EXPECT_FALSE(engine->ui().LabelledButtonCentre(scene(), "Basic").has_value());
  // Versus puts a person on side 2, replacing the computer kept from the last round.
  EXPECT_EQ(NextFight().sides[1].controller, ControllerKind::p2NinjaController);
}

TEST_F(FightEndTest, TwoPeopleKeepScoreUntilTheyGoHome) {
  engine->LoadSceneNow("Home");
  Frames(2);
  Click("Versus");
  Click("Fight!");
  const std::string arena = engine->ActiveSceneName();
  for (int fight = 0; fight < 2; ++fight) {
    Frames(60 * 5);
    // Player 2 falls in the first fight and player 1 in the second, which makes the score 1 : 1.
    eng::Service<GameControl>::Find()->Fighter(fight == 0 ? 1 : 0)->TakeDamage(1000);
    PlayUntil("GameOver");
    Frames(2);
    // Leaves before the second Retry, so that the game-over screen with the score is still open
    // for the checks below.
    if (fight > 0) break;
    Click("Retry");
    EXPECT_EQ(engine->ActiveSceneName(), arena) << "the next fight of the session, at once";
  }
  EXPECT_EQ(Result().p1SessionWins, 1);
  EXPECT_EQ(Result().p2SessionWins, 1);
  eng::GameObject* score = scene().Find("Canvas/SessionScore");
  ASSERT_NE(score, nullptr);
  EXPECT_EQ(score->GetComponent<eng::Text>()->text, "Player 1   1 : 1   Player 2");
  Click("Home");
  EXPECT_EQ(Result().p1SessionWins + Result().p2SessionWins, 0);
}

}  // namespace
}  // namespace test
