#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/DataError.h"
#include "engine/render/internal/SpriteMetrics.h"

namespace test {
namespace {

const std::filesystem::path DATA = std::filesystem::path(TILTBLADE_SOURCE_DIR) / "data";

/// The names of the JSON files under data/FOLDER, as the engine names them ("hud/fight_hud").
std::vector<std::string> DataNames(const std::string& folder) {
  std::vector<std::string> names;
  const std::filesystem::path root = DATA / folder;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      names.push_back(std::filesystem::relative(entry.path(), root).replace_extension().generic_string());
  std::ranges::sort(names);
  return names;
}

std::string TestName(const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
}

/// The shipped game after its boot scene, as it starts; a file's errors show in the log.
class DataFileTest : public EngineFixture, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine->Boot();
  }

  /// Runs load and a few frames, and returns what went wrong: the data error or the logged errors.
  template <class Load>
  std::string Problems(Load load) {
    testing::internal::CaptureStderr();
    std::string problems;
    try {
      load();
      Frames(3);
    } catch (const eng::DataError& e) {
      problems = e.Message() + "\n";
    }
    const std::string log = testing::internal::GetCapturedStderr();
    for (std::size_t at = log.find("error: "); at != std::string::npos; at = log.find("error: ", at + 1))
      problems += log.substr(at, log.find('\n', at) - at) + "\n";
    if (engine->FatalDataError()) problems += *engine->FatalDataError() + "\n";
    return problems;
  }
};

class SceneFileTest : public DataFileTest {};
class TemplateFileTest : public DataFileTest {};

TEST(DataFolders, HoldScenesAndTemplates) {
  EXPECT_EQ(std::ranges::count(DataNames("scenes"), "Boot"), 1);
  EXPECT_FALSE(DataNames("templates").empty());
}

/// Where a scene opened without its set-up sends the player at once: the box opening with no box
/// chosen goes back to the box menu.
std::string SceneAfterOpening(const std::string& scene) { return scene == "OpenBox" ? "BoxMenu" : scene; }

TEST_P(SceneFileTest, LoadsAfterBootAndRuns) {
  EXPECT_EQ(Problems([&] { engine->LoadSceneNow(GetParam()); }), "");
  EXPECT_EQ(engine->ActiveSceneName(), SceneAfterOpening(GetParam()));
}

TEST_P(TemplateFileTest, PassesItsCheckAndInstantiates) {
  EXPECT_EQ(Problems([&] {
              eng::TemplateRef loaded{GetParam(), engine->templates().Load(GetParam())};
              EXPECT_NE(eng::Instantiate(loaded), nullptr);
            }),
            "");
}

/// Sprites named at run time (suit looks, animation frames) escape the loader's check: every
/// sprite file must say its size.
class SpriteFileTest : public EngineFixture {};

TEST_F(SpriteFileTest, EveryShippedSpriteSaysItsSize) {
  const std::filesystem::path sprites = std::filesystem::path(TILTBLADE_SOURCE_DIR) / "assets/sprites";
  int checked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sprites)) {
    if (entry.path().extension() != ".svg") continue;
    const std::string name = std::filesystem::relative(entry.path(), sprites).replace_extension().generic_string();
    EXPECT_NE(eng::SpriteMetrics::Find(engine->content(), name), nullptr) << name;
    ++checked;
  }
  EXPECT_GT(checked, 100);
}

INSTANTIATE_TEST_SUITE_P(Shipped, SceneFileTest, testing::ValuesIn(DataNames("scenes")), TestName);
INSTANTIATE_TEST_SUITE_P(Shipped, TemplateFileTest, testing::ValuesIn(DataNames("templates")), TestName);

}  // namespace
}  // namespace test
