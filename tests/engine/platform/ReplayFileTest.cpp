/*
 * Writes replays to JSON files, reads them back and checks the awkward cases: text that is not
 * valid UTF-8, targets that cannot be written, and values that do not fit their field. Sample()
 * supplies a small valid replay for both tests. The second test saves it, alters the parsed JSON
 * for each case and expects Load to refuse the result with a fitting reason. Each test works in a
 * temporary folder that is removed afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/platform/Replay.h"

namespace {

using Json = nlohmann::json;
using eng::InputEvent;

class ReplayFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folder.
    folder = std::filesystem::temp_directory_path() / ("tiltblade-replay-file-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  /// Two frames: a key pressed in the first, the focus lost in the second.
  static eng::Replay Sample() {
    eng::Replay replay;
    replay.contentVersion = "1.0+0";
    replay.scene = "Hills";
    replay.seed = 7;
    replay.saved = {{"gold", 5}, {"volume", 0.5f}, {"name", std::string("Kai")}};
    replay.frameTimes = {0.016f, 0.017f};
    // Each event is paired with the index of the frame it belongs to, here 0 and 1, which match
    // the two frame times.
    replay.events = {{0, {InputEvent::Kind::key, "D", 0, true, {}}},
                     {1, {InputEvent::Kind::focusLost, "", 0, false, {}}}};
    return replay;
  }

  std::filesystem::path folder;
};

// The store keeps any bytes as text; a replay writes them made valid, and a write that fails
// says so and leaves no partial file behind.
TEST_F(ReplayFileTest, TextThatIsNotUtf8IsWrittenValidAndAFailedWriteLeavesNothing) {
  eng::Replay replay = Sample();
  // The bytes 0xFF and 0xFE never occur in valid UTF-8, so a JSON writer cannot take this name as
  // it is.
  replay.saved["name"] = std::string("K\xff\xfei");
  std::string error;
  ASSERT_TRUE(replay.Save(folder / "replay.json", error)) << error;
  auto loaded = eng::Replay::Load(folder / "replay.json", error);
  ASSERT_TRUE(loaded) << error;
  // Each bad byte comes back as one replacement character, EF BF BD, while the K and the i around
  // them survive.
  EXPECT_EQ(std::get<std::string>(loaded->saved.at("name")), "K\xEF\xBF\xBD\xEF\xBF\xBDi");
  ASSERT_EQ(loaded->events.size(), 2u);
  EXPECT_EQ(loaded->events[1].event, replay.events[1].event);

  std::filesystem::create_directories(folder / "taken");  // the name is a folder's
  EXPECT_FALSE(replay.Save(folder / "taken", error));
  EXPECT_NE(error.find("taken"), std::string::npos) << error;
  // The folder's own name is taken, so the final step cannot succeed, and the temporary file
  // beside it must be gone as well.
  EXPECT_FALSE(std::filesystem::exists(folder / "taken.tmp"));
  // Saving does not create missing parent folders; it reports failure.
  EXPECT_FALSE(replay.Save(folder / "missing" / "replay.json", error));
}

// A number its field cannot hold, or an event listed before an earlier one, is refused with the
// reason rather than converted or dropped.
TEST_F(ReplayFileTest, NumbersOutsideTheirRangeAndEventsOutOfOrderAreRefused) {
  std::string error;
  ASSERT_TRUE(Sample().Save(folder / "good.json", error)) << error;
  const Json good = Json::parse(std::ifstream(folder / "good.json"));
  // The unchanged file has to load, or the refusals below would prove nothing about the changes.
  ASSERT_TRUE(eng::Replay::Load(folder / "good.json", error)) << error;
  struct Case {
    const char* what;
    std::function<void(Json&)> change;
    const char* reason;
  };
  // The limits lie just where a careless conversion would go wrong: 4294967296 is 2 to the 32nd
  // and would wrap to 0 in 32 bits, 3000000000 exceeds the signed 32-bit maximum of 2147483647,
  // and 1e300 fits a double but not a float.
  for (const Case& c : std::initializer_list<Case>{
           {"a seed below 0", [](Json& j) { j["seed"] = -1; }, "the seed is not an integer"},
           {"a seed of 1e30", [](Json& j) { j["seed"] = 1e30; }, "the seed is not an integer"},
           {"a format of 1e300", [](Json& j) { j["format"] = 1e300; }, "the format is not an integer"},
           {"a saved int past its limit", [](Json& j) { j["saved"]["gold"]["int"] = 4294967296LL; },
            "saved \"gold\" is not an integer"},
           {"a saved float of 1e300", [](Json& j) { j["saved"]["volume"]["float"] = 1e300; },
            "saved \"volume\" is not a number within a float"},
           {"a frame time of 1e300", [](Json& j) { j["frameTimes"][0] = 1e300; }, "a frame time is not a number"},
           {"an event at frame 1e300", [](Json& j) { j["events"][0]["frame"] = 1e300; },
            "an event's frame is not an integer"},
           {"a pointer past its limit", [](Json& j) { j["events"][0]["pointer"] = 3000000000LL; },
            "an event's pointer is not an integer"},
           {"an x of -1e300", [](Json& j) { j["events"][0]["x"] = -1e300; }, "an event's x is not a number"},
           {"events out of order",
            [](Json& j) {
              // Both frame numbers remain valid by themselves; only their order, 1 before 0, is
              // wrong.
              j["events"][0]["frame"] = 1;
              j["events"][1]["frame"] = 0;
            },
            "an event at frame 0 after one at frame 1"},
       }) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each case, so that one change does not carry over into the next.
    Json changed = good;
    c.change(changed);
    // The unnamed stream closes at the end of this statement, so the file is complete before Load
    // opens it.
    std::ofstream(folder / "bad.json") << changed.dump();
    // Cleared so that a reason left by the case before cannot satisfy the search below.
    error.clear();
    EXPECT_FALSE(eng::Replay::Load(folder / "bad.json", error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

}  // namespace
