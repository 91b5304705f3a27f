#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/ads/AdService.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/LayoutAudit.h"
#include "engine/ui/UiSystem.h"
#include "fighter/Ninja.h"
#include "match/FightSetup.h"
#include "match/GameControl.h"

namespace test {
namespace {

const struct WindowShape {
  const char* name;
  int width, height;
} SHAPES[] = {{"16:9", 1280, 720}, {"16:10", 1280, 800}, {"4:3", 1024, 768}};
void PrintTo(const WindowShape& shape, std::ostream* out) { *out << shape.name; }

/// The shipped game drawn into an offscreen window of each shape, with every fault the layout
/// audit finds on the way written down by screen and shape. Set TILTBLADE_LAYOUT_SHOTS to a
/// folder to keep a picture of every checked momen
class ScreenLayoutTest : public EngineFixture, public testing::WithParamInterface<WindowShape> {
 protected:
  void SetUp() override {}
  void Configure(eng::EngineOptions& options) override {
    options.headless = false;
    options.offscreen = true;
    options.fixedFrameTime = true;
    options.windowWidth = shape_->width;
    options.windowHeight = shape_->height;
    options.recordReplays = true;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  void TearDown() override {
    EngineFixture::TearDown();
    std::filesystem::remove_all(dataDir_);
  }
  /// A fresh game in a window of this shape, booted, with a fresh save that keeps replays
  /// (the game-over screen offers "Replay" then).
  void Start(const WindowShape& shape) {
    shape_ = &shape;
    engine.reset();
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    StartEngine(TILTBLADE_SOURCE_DIR, dataDir_);
    engine->Boot();
    Frames(1);
  }
  FightSetup& Fight() { return eng::Service<FightSetup>::Get(); }

  /// Writes down what is wrong with the frame drawn las
  void Check(const std::string& moment) {
    const std::string where = moment + " at " + shape_->name;
    for (const eng::LayoutAudit::Fault& fault : eng::LayoutAudit::Find(scene()))
      faults_.push_back(where + ": " + fault.Describe());
    if (const char* folder = getenv("TILTBLADE_LAYOUT_SHOTS")) {
      std::string file = moment + " " + shape_->name;
      std::replace_if(
          file.begin(), file.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
      std::string error;
      engine->renderer()->SaveScreenshot((std::filesystem::path(folder) / (file + ".png")).string(), &error);
    }
  }
  void ExpectNoFaults() {
    std::string all;
    for (const std::string& fault : faults_) all += "\n  " + fault;
    EXPECT_TRUE(faults_.empty()) << faults_.size() << " layout faults:" << all;
  }

  bool HasButton(const std::string& label) { return engine->ui().LabelledButtonCentre(scene(), label).has_value(); }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60)); }
  GameControl* Match() { return eng::Service<GameControl>::Find(); }
  /// Frames until the scene is this one, at most a minute and a half of them.
  void PlayUntil(const std::string& sceneName) {
    for (int i = 0; i < 60 * 90 && engine->ActiveSceneName() != sceneName; ++i) Frames(1);
    ASSERT_EQ(engine->ActiveSceneName(), sceneName);
  }
  /// Frames until the button shows, at most half a minute of them: the daily battle waits for
  /// the network time, which a busy machine may take a while to give up on.
  void WaitForButton(const std::string& label) {
    for (int i = 0; i < 60 * 30 && !HasButton(label); ++i) Frames(1);
  }

  /// From the briefing of a level: the dialogue skipped, then the figh
  void FightLevel(int level) {
    Fight().activeLevel = level;
    engine->LoadSceneNow("LevelMenu");
    Frames(2);
    for (int i = 0; i < 20 && !HasButton("Go!"); ++i) Click("Skip");
    Click("Go!");
    ASSERT_NE(Match(), nullptr) << "the fight began";
  }
  /// Checks the countdown, then lets `loser` fall (a boss that takes over falls too), checks
  /// the banner, and checks the game-over screen once it has settled.
  void FightToTheEnd(const std::string& name, int loser) {
    Seconds(1.2f);
    Check(name + ", countdown");
    Seconds(4);
    const std::string arena = engine->ActiveSceneName();
    for (int fall = 0; fall < 3 && engine->ActiveSceneName() == arena; ++fall) {
      if (GameControl* match = Match(); match && match->Fighter(loser)) match->Fighter(loser)->TakeDamage(100000);
      Seconds(1.5f);
    }
    if (engine->ActiveSceneName() == arena) Check(name + ", banner");
    PlayUntil("GameOver");
    Seconds(3);
    Check(name + ", game over");
  }

  const WindowShape* shape_ = &SHAPES[0];
  const std::filesystem::path dataDir_ =
      std::filesystem::temp_directory_path() / ("tiltblade-layout-" + std::to_string(::getpid()));
  std::vector<std::string> faults_;
};

TEST_P(ScreenLayoutTest, EveryScreenFits) {
  std::vector<std::string> scenes;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(TILTBLADE_SOURCE_DIR) / "data/scenes"))
    if (entry.path().extension() == ".json" && entry.path().stem() != "Boot") scenes.push_back(entry.path().stem());
  std::sort(scenes.begin(), scenes.end());
  {
    Start(GetParam());
    for (const std::string& name : scenes) {
      Fight().activeLevel = 2;  // the briefing and its dialogue need a level
      engine->LoadSceneNow(name);
      Seconds(0.5f);
      Check(name + ", opened");
      Seconds(3);
      Check(name + ", settled");
    }
    // The house adverts' cards, over the screen that offers them, waiting and closable.
    engine->LoadSceneNow("BoxMenu");
    Frames(2);
    engine->ads().ShowInterstitial();
    ASSERT_TRUE(engine->ads().IsShowing());
    Seconds(0.5f);
    Check("interstitial advert, waiting");
    Seconds(6);
    Check("interstitial advert, closable");
    engine->LoadSceneNow("BoxMenu");
    Frames(2);
    engine->ads().Show("rewardedVideo", [](eng::AdShowResult) {});
    ASSERT_TRUE(engine->ads().IsShowing());
    Seconds(0.5f);
    Check("rewarded advert, playing");
  }
  ExpectNoFaults();
}

TEST_P(ScreenLayoutTest, EveryResultScreenFits) {
  const struct Result {
    const char* name;
    std::function<void()> play;
  } results[] = {
      {"tutorial win",
       [this] {
         FightLevel(1);
         FightToTheEnd("tutorial win", 1);
         // Its replay brings the first lesson's line back under the replay's own label.
         Click("Replay");
         Seconds(1.5f);
         Check("tutorial replay");
       }},
      {"campaign win",
       [this] {
         FightLevel(5);
         FightToTheEnd("campaign win", 1);
       }},
      {"campaign loss",
       [this] {
         FightLevel(2);
         FightToTheEnd("campaign loss", 0);
       }},
      {"boss win",
       [this] {
         FightLevel(50);
         FightToTheEnd("boss win", 1);
       }},
      {"daily win",
       [this] {
         engine->LoadSceneNow("DailyBattle");
         WaitForButton("Go!");
         Click("Go!");
         FightToTheEnd("daily win", 1);
       }},
      {"versus score",
       [this] {
         engine->LoadSceneNow("Home");
         Frames(2);
         Click("Versus");
         Click("Fight!");
         FightToTheEnd("versus score", 1);
       }},
  };
  for (const Result& result : results) {
    Start(GetParam());
    result.play();
  }
  ExpectNoFaults();
}

// One test a shape, so the three run side by side.
INSTANTIATE_TEST_SUITE_P(Shapes, ScreenLayoutTest, testing::ValuesIn(SHAPES), [](const auto& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
});

}  // namespace
}  // namespace test
