/*
 * Checks the memo file that saves the engine from working out the content version anew at each
 * start. Version() goes through the memo, Worked() computes the answer directly and serves as the
 * truth, and Stamp() gives the mark a memo must carry to be believed. The tests plant memos by
 * hand, then see whether the planted version is served or replaced.
 */
#include "engine/platform/ContentVersionMemo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "EngineFixture.h"
#include "engine/core/Content.h"
#include "engine/platform/Replay.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* GAME_VERSION = "1.2.3";

class ContentVersionMemoTest : public ::testing::Test {
 protected:
  void SetUp() override { content_.Write("data/scenes/A.json", "[]"); }
  std::string Version() const {
    return eng::ContentVersionMemo::Version(eng::Content(content_.Root()), GAME_VERSION, memo_);
  }
  std::string Worked() const { return eng::Replay::ContentVersion(eng::Content(content_.Root()), GAME_VERSION); }
  void WriteMemo(const std::string& text) const { std::ofstream(memo_, std::ios::trunc) << text; }
  std::string Stamp() const { return eng::ContentVersionMemo::Stamp(eng::Content(content_.Root()), GAME_VERSION); }

  test::TempContent content_;
  // Built from content_, so it must stay declared after it: members are initialised in the order
  // of their declaration.
  fs::path memo_ = content_.Root() / "content_version.json";  // beside data/, not in it
};

TEST_F(ContentVersionMemoTest, TheRememberedVersionServesUntilADataFileChanges) {
  EXPECT_EQ(Version(), Worked());
  ASSERT_TRUE(fs::is_regular_file(memo_));
  // A memo for these very files is believed: the files are not read again.
  WriteMemo(R"({"stamp": ")" + Stamp() + R"(", "version": "remembered"})");
  // No computation could yield this word, so getting it back proves that the memo was used.
  EXPECT_EQ(Version(), "remembered");
  // The cases build on each other: the last removes the file that the one before it added. Growing
  // "[]" to "[ ]" changes the size, so noticing it does not depend on the file's time.
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"a file grows", [&] { content_.Write("data/scenes/A.json", "[ ]"); }},
      {"a file comes", [&] { content_.Write("data/scenes/B.json", "[]"); }},
      {"a file goes", [&] { fs::remove(content_.Root() / "data/scenes/B.json"); }},
  };
  for (const auto& each : changes) {
    SCOPED_TRACE(each.what);
    // The memo is made valid for the present files first, so only the change that follows can make
    // it stale.
    WriteMemo(R"({"stamp": ")" + Stamp() + R"(", "version": "remembered"})");
    each.change();
    EXPECT_EQ(Version(), Worked());
    EXPECT_EQ(Version(), Worked()) << "and remembered for the next start";
  }
}

TEST_F(ContentVersionMemoTest, ABadMemoIsWorkedOutAgainAndWrittenAnew) {
  // Texts that do not parse or are no object, then memos whose stamp is right but whose version is
  // missing, not a string or empty, and last an overlong one.
  for (const std::string& text :
       {std::string(""), std::string("not json"), std::string("[1, 2]"),
        std::string(R"({"stamp": ")") + Stamp() + R"("})",
        std::string(R"({"stamp": ")") + Stamp() + R"(", "version": 7})",
        std::string(R"({"stamp": ")") + Stamp() + R"(", "version": ""})", std::string(5000, 'x')}) {
    SCOPED_TRACE(text.substr(0, 40));
    WriteMemo(text);
    EXPECT_EQ(Version(), Worked());
    std::ifstream in(memo_);
    // Parsing without exceptions turns broken output into a discarded value, which fails the
    // comparison instead of ending the test.
    const auto written = nlohmann::json::parse(in, nullptr, false);
    EXPECT_EQ(written, (nlohmann::json{{"stamp", Stamp()}, {"version", Worked()}})) << "the memo was written anew";
  }
  fs::remove(memo_);
  // A folder in the memo's place makes both reading and writing it fail.
  fs::create_directory(memo_);
  EXPECT_EQ(Version(), Worked()) << "a memo that cannot be written costs only the work";
}

}  // namespace
