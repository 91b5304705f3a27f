#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/UiSystem.h"

namespace test {

/// A headless engine over a content root; tests may point it at a temporary copy.
class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override { StartEngine(TILTBLADE_SOURCE_DIR); }
  void TearDown() override { engine.reset(); }

  /// An empty dataDir keeps the preferences in memory.
  void StartEngine(const std::filesystem::path& contentRoot, const std::filesystem::path& dataDir = {}) {
    engine.reset();
    eng::SetLogQuiet(true);
    eng::EngineOptions options;
    options.headless = true;
    options.contentRoot = contentRoot;
    options.dataDir = dataDir;
    options.memoryPrefs = dataDir.empty();
    options.seed = 1;
    Configure(options);
    engine = std::make_unique<eng::Engine>(options);
  }
  /// A fixture's own changes to the options (an offscreen window instead of none, ...).
  virtual void Configure(eng::EngineOptions& /*options*/) {}

  eng::Scene& scene() { return engine->scene(); }
  eng::GameObject* Create(const std::string& name, eng::GameObject* parent = nullptr) {
    return scene().CreateObject(name, parent);
  }
  void Frames(int count) { engine->RunFrames(count); }
  /// A press and a release, a frame each, on the centre of the button that carries this label.
  void Click(const std::string& label) {
    auto at = engine->ui().LabelledButtonCentre(scene(), label);
    ASSERT_TRUE(at) << "no button \"" << label << "\" in " << engine->ActiveSceneName();
    engine->input().PointerEvent(0, *at, true);
    Frames(1);
    engine->input().PointerEvent(0, *at, false);
    Frames(1);
  }

  std::unique_ptr<eng::Engine> engine;
};

/// A temporary content root with data/ and assets/ folders; removed at the end.
class TempContent {
 public:
  TempContent() {
    root_ = std::filesystem::temp_directory_path() /
            ("tiltblade-content-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    std::filesystem::create_directories(root_ / "data/scenes");
    std::filesystem::create_directories(root_ / "data/templates");
    std::filesystem::create_directories(root_ / "assets/sprites");
    std::filesystem::create_directories(root_ / "assets/sounds");
  }
  ~TempContent() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  const std::filesystem::path& Root() const { return root_; }
  void Write(const std::string& relative, const std::string& text) const {
    auto path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }

 private:
  std::filesystem::path root_;
  static inline int counter_ = 0;
};

}  // namespace test
