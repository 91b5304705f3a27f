/*
 * Runs the built game as a child process and checks what a caller sees: the exit code, the
 * messages and the JSON dump of the scene. The parser's flags, the simulator's controller words
 * and the input script are also tested in process. Fixtures write small scenes or scripts into a
 * temporary folder and point the game's save there, so a test controls both what the game reads
 * and what it remembers. Argument strings pass through a shell, hence the quotes inside them. Exit
 * code 1 means a failed write or window, 2 bad arguments and 3 bad data.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "BinaryRun.h"
#include "EngineFixture.h"
#include "app/CommandLine.h"
#include "app/Simulator.h"
#include "engine/core/UtcClock.h"
#include "engine/input/Input.h"
#include "engine/net/Reachability.h"
#include "engine/platform/InputScript.h"
#include "engine/prefs/Prefs.h"
#include "progression/FakeNtpServer.h"

namespace {

using test::RunBinary;
using test::RunGame;
using test::RunResult;

// Supplies one scene that loads with known values (Tiny), one to aim --set at (State) and three
// that must be refused for an illegal value, a missing font and an unknown field name. The folder
// belongs to the fixture object, which GoogleTest makes anew for each test.
class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    content.Write("data/scenes/Tiny.json", R"([{"name": "Speaker", "tag": "Music", "transform": {"position": [1, 2]},
      "components": [{"type": "AudioSource", "fields": {"volume": 0.5}}],
      "children": [{"name": "Child", "layer": 3}]}])");
    content.Write("data/scenes/State.json", R"([{"name": "Game", "components": [{"type": "GameState"}]}])");
    content.Write("data/scenes/BadKind.json",
                  R"([{"name": "Game", "components": [{"type": "GameState", "fields": {"p2Controller": 6}}]}])");
    content.Write("data/scenes/NoFont.json",
                  R"([{"name": "Label", "components": [{"type": "Text", "fields": {"font": "Missing.ttf"}}]}])");
    content.Write("data/scenes/Misspelt.json",
                  R"([{"name": "Speaker", "components": [{"type": "AudioSource", "fields": {"volumme": 0.5}}]}])");
  }
  // The save lies under the test's own root, so runs within one test share it while separate tests
  // do not.
  std::string Headless(const std::string& rest) {
    return "--headless --content " + content.Root().string() + " --data-dir " + (content.Root() / "save").string() +
           " " + rest;
  }
  test::TempContent content;
};

TEST_F(CommandLineTest, DumpHasTheFixedShape) {
  auto r = RunGame(Headless("--scene Tiny --frames 3 --dump -"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  // The dump shares the captured output with whatever else the run prints, so parsing starts at
  // the first brace.
  auto json = nlohmann::json::parse(r.output.substr(r.output.find('{')));
  EXPECT_EQ(json["scene"], "Tiny");
  EXPECT_EQ(json["frame"], 3);
  EXPECT_EQ(json["timeScale"], 1.0);
  const auto& speaker = json["objects"][0];
  for (const char* key : {"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"})
    EXPECT_TRUE(speaker.contains(key)) << key;
  EXPECT_EQ(speaker["position"], nlohmann::json::array({1.0, 2.0, 0.0}));
  EXPECT_EQ(speaker["components"][0]["type"], "AudioSource");
  EXPECT_EQ(speaker["components"][0]["fields"]["volume"], 0.5);
  EXPECT_EQ(speaker["children"][0]["layer"], 3);
}

TEST_F(CommandLineTest, DumpEveryWritesATimeSeriesAndSetChangesAField) {
  // With --dump-every the dump is one JSON object per line. Frame 6 is both a multiple of 2 and
  // the last frame, and must appear once. The volume 0.25 is exact in binary, so plain equality
  // holds.
  auto r = RunGame(Headless("--scene Tiny --frames 6 --dump-every 2 --dump - --set AudioSource.volume=0.25"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  std::istringstream lines(r.output);
  std::string line;
  std::vector<int> frames;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] != '{') continue;
    auto json = nlohmann::json::parse(line);
    frames.push_back(json["frame"]);
    EXPECT_EQ(json["objects"][0]["components"][0]["fields"]["volume"], 0.25);
  }
  EXPECT_EQ(frames, (std::vector<int>{2, 4, 6}));
}

/// A short windowed run on SDL's window-less video driver, which opens windows of any size.
/// Starting SDL's video leaves a block of the system's D-Bus library behind, which the leak
/// checker of a sanitizer build is told to pass over.
class WindowedRunTest : public CommandLineTest {
 protected:
  // The variables are set through env so that they reach the game alone. The timeout turns a start
  // that blocks into exit code 124 instead of hanging the test. Naming another video driver makes
  // SDL's start fail on purpose.
  RunResult Windowed(const std::string& how, const std::string& video = "dummy") {
    content.Write("leaks.supp", "leak:libdbus-1.so\n");
    return RunBinary("/usr/bin/env", "LSAN_OPTIONS=suppressions=" + (content.Root() / "leaks.supp").string() +
                                         " DISPLAY=:0 SDL_VIDEODRIVER=" + video +
                                         " SDL_AUDIODRIVER=dummy timeout 30 '" + std::string(TILTBLADE_BINARY) +
                                         "' --content " + content.Root().string() + " --data-dir " +
                                         (content.Root() / "save").string() + " --scene Tiny " + how + " --frames 3");
  }
  static bool OpenedAWindow(const RunResult& run) {
    return run.exitCode == 0 && run.output.find("cannot open a window") == std::string::npos;
  }
};

// The icon is content like any sprite: a huge claimed size crashed the start, a FIFO blocked it.
TEST_F(WindowedRunTest, ABrokenWindowIconNeitherCrashesNorBlocksTheStart) {
  const std::filesystem::path icon = content.Root() / "assets/sprites/ui/icon.svg";
  std::filesystem::create_directories(icon.parent_path());
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"30000 pixels square",
       [&] {
         // The file is tiny, but its claimed size is 900 million pixels, or 3.6 GB at four bytes
         // each.
         std::ofstream(icon) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="30000" height="30000">)"
                             << R"(<rect width="30000" height="30000" fill="#c00"/></svg>)";
       }},
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(icon.c_str(), 0600), 0); }},
  };
  for (const auto& c : cases) {
    // mkfifo fails on an existing path, so the SVG of the first case must go before the FIFO is
    // made.
    std::filesystem::remove(icon);
    c.make();
    const std::filesystem::path shot = content.Root() / "shot.png";
    const RunResult run = Windowed("--screenshot " + shot.string());
    EXPECT_TRUE(OpenedAWindow(run)) << c.what << ": " << run.exitCode << " " << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot)) << c.what;
    // A picture left from this case would let the next one pass without drawing anything.
    std::filesystem::remove(shot);
  }
}

// A size past SDL's limit stopped every later start; it is not restored, and a window that
// cannot be opened at all is an error.
TEST_F(WindowedRunTest, ARememberedSizeNoWindowCanHaveStillStarts) {
  for (const int side : {16385, 100000}) {
    {
      // The inner scope and the checked Close put the sizes on disk before the game starts; if
      // they were not stored, the run would pass without testing them.
      eng::Prefs store;
      ASSERT_TRUE(store.Open(content.Root() / "save"));
      store.SetInt("windowWidth", side);
      store.SetInt("windowHeight", side);
      ASSERT_TRUE(store.Close());
    }
    const RunResult run = Windowed("--windowed");
    EXPECT_TRUE(OpenedAWindow(run)) << side << ": " << run.exitCode << " " << run.output;
  }
  // A driver that does not exist leaves no window of any size to fall back on, unlike the
  // oversized ones above.
  const RunResult none = Windowed("--windowed", "none-such");
  EXPECT_EQ(none.exitCode, 1) << none.output;
  EXPECT_NE(none.output.find("cannot open a window"), std::string::npos) << none.output;
}

TEST_F(CommandLineTest, ExitCodesForBadArgumentsAndBadData) {
  // The exit code tells where the mistake lies. The same value 6 for p2Controller gives 2 when it
  // comes from --set and 3 when BadKind.json holds it, where the message adds the file and a JSON
  // pointer to the field. The printf case makes two bytes that cannot occur in UTF-8, and
  // /dev/full refuses writes as a full disk would.
  struct Case {
    std::string arguments;
    int exitCode;
    std::string message;
  } cases[] = {
      {"--frobnicate", 2, "unknown argument \"--frobnicate\""},
      {"--fields Nope", 2, "--fields: unknown component type \"Nope\""},
      {Headless("--frames many"), 2, "--frames needs a whole number"},
      {"--renderer vulkan", 2, "--renderer needs software or gl, got \"vulkan\""},
      {Headless("--scene Tiny --set Nope.x=1"), 2, "unknown component type \"Nope\""},
      {Headless("--scene Tiny --set AudioSource.loudness=1"), 2, "AudioSource has no tunable field \"loudness\""},
      {Headless("--scene Tiny --set 'AudioSource.clip={\"a\": 1}'"), 2, "AudioSource.clip: expected \"sound:NAME\""},
      {Headless("--scene Tiny --input-script /nonexistent/script"), 2, "cannot read the input script"},
      {Headless("--scene Misspelt"), 3, "data/scenes/Misspelt.json: /0/components/0/fields/volumme: unknown field"},
      {Headless("--scene Missing"), 3, "data/scenes/Missing.json: /: file not found"},
      {Headless("--scene State --set GameState.p2Controller=6"), 2, "GameState.p2Controller: expected one of"},
      {Headless("--scene State --set FightSetup.p2Controller=-1"), 2, "FightSetup.p2Controller: expected one of"},
      {Headless("--scene State --set GameState.wins=1"), 2, "GameState has no tunable field \"wins\""},
      {Headless("--scene BadKind"), 3, "data/scenes/BadKind.json: /0/components/0/fields/p2Controller"},
      {Headless("--scene NoFont"), 3, "data/scenes/NoFont.json: /0/components/0/fields/font: no font \"Missing.ttf\""},
      {Headless("--scene Tiny --set \"AudioSource.clip=$(printf '\\377\\376')\""), 2, "not valid UTF-8"},
      {Headless("--scene Tiny --frames 1 --dump /dev/full"), 1, "cannot write the dump"},
      {Headless("--scene Tiny --frames 2 --dump-every 1 --dump /dev/full"), 1, "cannot write the dump"},
  };
  for (const auto& c : cases) {
    auto r = RunGame(c.arguments);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.arguments << "\n" << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << c.arguments << "\n" << r.output;
    if (c.exitCode == 2) {
      EXPECT_NE(r.output.find("usage: tiltblade"), std::string::npos) << r.output;
    }
  }
}

// The game takes its shared pieces for granted, so a boot scene that lacks one stops the start.
TEST_F(CommandLineTest, ABootSceneWithoutAPieceOfTheGameIsADataError) {
  // The scene is well formed and GameState is a known component, so what it lacks is the sole
  // reason to refuse it.
  content.Write("data/scenes/Boot.json", R"([{"name": "Game", "components": [{"type": "GameState"}]}])");
  auto r = RunGame(Headless("--scene Tiny --frames 1"));
  EXPECT_EQ(r.exitCode, 3) << r.output;
  EXPECT_NE(r.output.find("data/scenes/Boot.json: /: the boot scene makes no SaveGame"), std::string::npos) << r.output;
}

// A template value outside its field's range stops the game as bad data, naming the file and
// the field; fields of several types and an old field name.
TEST_F(CommandLineTest, ValuesOutOfRangeInATemplateAreBadData) {
  struct Case {
    const char* component;
    const char* fields;
    const char* message;
  } cases[] = {
      {"Ninja", R"({"strength": -35})", "/fields/strength: expected a number of at least 0, got -35"},
      {"Ninja", R"({"hurtJumpVelocity": -9})", "/fields/hurtJumpVelocity: expected a number of at least 0, got -9"},
      {"MasterShurikenProjectile", R"({"childProjectileNumber": -2})",
       "/fields/childProjectileNumber: expected a number of at least 0, got -2"},
      {"TutorialNinja", R"({"airPosition": [0, 5000]})",
       "/fields/airPosition: expected coordinates from -1000 to 1000, got [0,5000]"},
      {"FightSounds", R"({"softestSwing": 1.5})", "/fields/softestSwing: expected a number from 0 to 1, got 1.5"},
  };
  // The scene merely names the template, so the error has to carry the template's path and not the
  // scene's. The loop rewrites the template and leaves this file alone.
  content.Write("data/scenes/Ranged.json", R"([{"template": "Ranged"}])");
  for (const auto& c : cases) {
    content.Write("data/templates/Ranged.json",
                  std::string(R"({"components": [{"type": ")") + c.component + R"(", "fields": )" + c.fields + "}]}");
    auto r = RunGame(Headless("--scene Ranged --frames 1"));
    EXPECT_EQ(r.exitCode, 3) << c.fields << "\n" << r.output;
    EXPECT_NE(r.output.find(std::string("data/templates/Ranged.json: /components/0") + c.message), std::string::npos)
        << r.output;
  }
}

TEST_F(CommandLineTest, AFileSizeLimitFailsTheWriteInsteadOfEndingTheGame) {
  // Simulations never open the store; their results outgrow a limit of one block at once.
  const std::string results = (content.Root() / "results.jsonl").string();
  // The limit works on regular files and not on pipes, so standard output goes to a file, while
  // the message still arrives on the other stream. exec puts the game in the shell's place, under
  // the same limit and with its own exit code. Going past the limit raises SIGXFSZ, which ends a
  // process by default; exit code 1 with a message shows that the write failed as an ordinary
  // error instead.
  auto r = RunBinary("/bin/sh", "-c \"ulimit -f 1; exec '" + std::string(TILTBLADE_BINARY) +
                                    "' --simulate 30 --p1 basic --p2 empty --p2-health 1 >'" + results + "'\"");
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_NE(r.output.find("cannot write the match results"), std::string::npos) << r.output;
}

/// The README's command-line section, its code block without the indent.
std::string ReadmeCommandLine() {
  std::ifstream in(std::filesystem::path(TILTBLADE_SOURCE_DIR) / "README.md");
  std::stringstream text;
  text << in.rdbuf();
  const std::string heading = "## Command line\n\n";
  std::string readme = text.str();
  size_t start = readme.find(heading);
  // An empty result makes the comparison with the help text fail, so a renamed heading does not go
  // unnoticed.
  if (start == std::string::npos) return "";
  start += heading.size();
  // If no further heading follows, find gives npos; the length is then larger than what is left,
  // and substr stops at the end of the text.
  std::string section = readme.substr(start, readme.find("\n## ", start) - start);
  std::istringstream lines(section);
  // Four leading spaces mark a Markdown code block and are cut, deeper indents keep the rest, and
  // trailing newlines go because the help text ends without one.
  std::string line, block;
  while (std::getline(lines, line)) block += (line.rfind("    ", 0) == 0 ? line.substr(4) : line) + "\n";
  while (!block.empty() && block.back() == '\n') block.pop_back();
  return block;
}

// Every flag the parser takes has its line in --help, and the README shows that same text.
TEST(HelpTest, EveryFlagOfTheParserIsInTheHelpAndTheHelpIsTheReadme) {
  const std::string& help = CommandLine::Help();
  for (const CommandLine::Flag& flag : CommandLine::Flags()) {
    // The space after the name matters: without it, a missing --dump line would be hidden by the
    // one for --dump-every.
    std::string line = "\n  " + flag.name + (flag.placeholder.empty() ? " " : " " + flag.placeholder + " ");
    EXPECT_NE(help.find(line), std::string::npos) << flag.name << " has no line in --help";
    std::string error;
    std::vector<std::string> args = {flag.name};
    // For some flags 1 is not a valid value, so Parse may well fail here; what counts is that the
    // flag itself is known.
    if (!flag.placeholder.empty()) args.push_back("1");
    CommandLine::Parse(args, error);
    EXPECT_EQ(error.find("unknown argument"), std::string::npos) << flag.name << ": " << error;
  }
  auto printed = RunGame("--help");
  EXPECT_EQ(printed.exitCode, 0);
  EXPECT_EQ(printed.output, help + "\n");
  EXPECT_EQ(ReadmeCommandLine(), help) << "README.md's command-line section differs from --help";

  auto version = RunGame("--version");
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.output, CommandLine::VersionLine() + "\n");
  EXPECT_EQ(version.output.rfind("tiltblade ", 0), 0u) << version.output;
}

// The game finds its content in <bindir>/../share/tiltblade, where an install puts it. A link to
// the built binary in a fresh folder shows that it reads that folder and no path built into it.
class ContentLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::path built(TILTBLADE_BINARY);
    // Inside the build folder, so that the hard link stays on one file system.
    prefix = built.parent_path().parent_path() / ("content-lookup-" + std::to_string(::getpid()));
    std::filesystem::create_directories(prefix / "bin");
    // A hard link has a path of its own, whereas a symbolic link can be resolved back to the build
    // folder, whose content would then be found.
    std::filesystem::create_hard_link(built, prefix / "bin/tiltblade");
  }
  // Removing a hard link takes away one name; the built binary stays.
  void TearDown() override { std::filesystem::remove_all(prefix); }
  // No --content is passed, since that would bypass the lookup under test.
  RunResult RunHeadless(const std::string& rest) {
    return RunBinary(prefix / "bin/tiltblade",
                     "--headless --frames 1 --data-dir '" + (prefix / "save").string() + "' " + rest);
  }
  std::filesystem::path prefix;
};

TEST_F(ContentLookupTest, TheBinaryReadsTheContentBesideItOrSaysWhereItLooked) {
  auto missing = RunHeadless("");
  EXPECT_EQ(missing.exitCode, 2) << missing.output;
  EXPECT_NE(missing.output.find("no content at \"" + (prefix / "share/tiltblade").string() + "\""), std::string::npos)
      << missing.output;

  // Both runs use the same binary and prefix, so this folder is all that turns the failure into a
  // success.
  std::filesystem::create_directories(prefix / "share/tiltblade/data/scenes");
  std::ofstream(prefix / "share/tiltblade/data/scenes/Beside.json") << R"([{"name": "Marker"}])";
  auto found = RunHeadless("--scene Beside --dump -");
  ASSERT_EQ(found.exitCode, 0) << found.output;
  EXPECT_NE(found.output.find("\"Marker\""), std::string::npos) << found.output;
}

// The words --p1 and --p2 take stay as they are, each for its controller class; human players
// have none.
TEST(SimulatorKindTest, EachWordNamesItsControllerClass) {
  struct Case {
    // P1NinjaController stands in the table as a class name that must not work as a word.
    const char* word;
    const char* className;  // null: not a word
  } cases[] = {{"empty", "EmptyController"},         {"base", "BaseAIController"},   {"basic", "BasicAIController"},
               {"advanced", "AdvancedAIController"}, {"P1NinjaController", nullptr}, {"", nullptr}};
  for (const auto& c : cases) {
    auto kind = Simulator::KindOf(c.word);
    if (!c.className) {
      EXPECT_FALSE(kind) << c.word;
      continue;
    }
    ASSERT_TRUE(kind) << c.word;
    EXPECT_STREQ(ControllerClassName(*kind), c.className) << c.word;
  }
  EXPECT_EQ(Simulator::KindWords(), "empty, base, basic, advanced");
}

TEST(InputScriptTest, EventsArriveOnTheirFrameAndTapsReleaseOnTheNext) {
  std::string error;
  auto script =
      eng::InputScript::Parse("# comment\n2 D down\n\n4 D up\n3 tap 100 200\n5 touch 2 down 10 20\n", "s", error);
  ASSERT_TRUE(script) << error;
  eng::Input input;
  std::vector<std::string> seen;
  // Frames are fed in order although the script lists frame 4 before frame 3. No line is a click,
  // so an empty locator will do.
  for (int frame = 0; frame < 7; ++frame) {
    ASSERT_TRUE(script->Feed(frame, input, {}, error)) << error;
    std::string state = std::to_string(frame) + (input.Held("D") ? " D" : "") + (input.Pressed("D") ? "+" : "");
    for (auto& [id, p] : input.Pointers())
      state += " p" + std::to_string(id) + (p.down ? "down" : "up") + (p.pressedThisFrame ? "!" : "");
    seen.push_back(state);
    // Ends the one-frame marks: D shows as pressed on frame 2 and merely as held on frame 3.
    input.EndFrame();
  }
  // The tap on 3 uses pointer 0 and lifts it on 4, where it stays listed as up. Pointer 2 has no
  // up line, so it is still down on 6.
  std::vector<std::string> expected = {"0", "1", "2 D+", "3 D p0down!", "4 p0up", "5 p0up p2down!", "6 p0up p2down"};
  EXPECT_EQ(seen, expected);
}

TEST(InputScriptTest, AClickTapsTheCentreOfTheLabelledButtonAndNamesAMissingOne) {
  std::string error;
  // Blanks around a label are dropped, while the space and the letter case inside it are kept.
  auto script = eng::InputScript::Parse("1 click   quick Match \n4 click Armory\n", "s", error);
  ASSERT_TRUE(script) << error;
  // Records the lookups: one per click, on the click's own frame, and none for the release that
  // follows.
  std::vector<std::string> asked;
  auto locate = [&asked](const std::string& label) -> std::optional<eng::Vec2> {
    asked.push_back(label);
    if (label == "quick Match") return eng::Vec2{300, 400};
    return std::nullopt;
  };
  eng::Input input;
  std::vector<std::string> seen;
  for (int frame = 0; frame < 4; ++frame) {
    ASSERT_TRUE(script->Feed(frame, input, locate, error)) << error;
    for (auto& [id, p] : input.Pointers())
      if (p.pressedThisFrame || p.releasedThisFrame)
        seen.push_back(std::to_string(frame) + (p.down ? " down " : " up ") + std::to_string(int(p.position.x)) + "," +
                       std::to_string(int(p.position.y)));
    input.EndFrame();
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"1 down 300,400", "2 up 300,400"}));
  // The missing button stops the script on frame 4, when the click is due, and not while parsing.
  EXPECT_FALSE(script->Feed(4, input, locate, error));
  EXPECT_NE(error.find("\"Armory\""), std::string::npos) << error;
  EXPECT_EQ(asked, (std::vector<std::string>{"quick Match", "Armory"}));
}

TEST(InputScriptTest, BadLinesAreNamed) {
  // Every text has one flaw, such as an unknown key, a missing coordinate or an empty label.
  // 9223372036854775807 is the largest signed 64-bit number, so a tap there has no next frame for
  // its release; one more no longer fits at all.
  for (const char* text :
       {"x D down", "1 D sideways", "1 tap 5", "1 touch 0 down 1 1", "-1 A up", "1", "9223372036854775807 tap 1 1",
        "9223372036854775808 A down", "1 Jump down", "1 d down", "1 Pad3Left down", "1 click  "}) {
    std::string error;
    EXPECT_FALSE(eng::InputScript::Parse(text, "script.txt", error)) << text;
    EXPECT_EQ(error.rfind("script.txt:1: ", 0), 0u) << error;
  }
  std::string error;
  bool refused = false;
  EXPECT_FALSE(eng::InputScript::Load(std::filesystem::temp_directory_path(), error, refused));
  EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
  EXPECT_TRUE(refused) << "a folder is no regular file";
}

/// The shipped game bought from through its own screens, as a player would.
class ShippedRunTest : public ::testing::Test {
 protected:
  // Without --content the game uses its own data. The save outlives the call, so a second Run in
  // the same test continues from the first unless the folder is removed.
  RunResult Run(const std::string& script, const std::string& rest) {
    content.Write("script.txt", script);
    return RunGame("--headless --data-dir " + (content.Root() / "save").string() + " --input-script " +
                   (content.Root() / "script.txt").string() + " " + rest + " --dump -");
  }
  static nlohmann::json Dump(const RunResult& run) {
    return nlohmann::json::parse(run.output.substr(run.output.find('{')));
  }
  /// The fields of the first component of a type in the dump.
  static nlohmann::json FieldsOf(const nlohmann::json& objects, const std::string& type) {
    // Searches depth first, an object's own components before its children. The null it returns
    // when nothing matches is also how the recursion knows to go on to the next object.
    for (const auto& object : objects) {
      for (const auto& component : object["components"])
        if (component["type"] == type) return component["fields"];
      if (auto found = FieldsOf(object["children"], type); !found.is_null()) return found;
    }
    return nullptr;
  }
  test::TempContent content;
};

TEST_F(ShippedRunTest, ABoxBoughtWithGoldShowsItsCardAndReturnsToTheBoxMenu) {
  const std::string buy = "5 click Rare Box\n";
  // The grant of 450 and the 50 left afterwards put the price at 400. At 200 frames the card is
  // still showing; the longer run below lasts until the menu is back.
  const auto opened = Run(buy, "--scene BoxMenu --set DevBalance.gold=450 --frames 200");
  ASSERT_EQ(opened.exitCode, 0) << opened.output;
  const auto atCard = Dump(opened);
  EXPECT_EQ(atCard["scene"], "OpenBox");
  const auto opener = FieldsOf(atCard["objects"], "BoxOpener");
  EXPECT_FALSE(opener["isSuit"].get<bool>()) << "a rare box holds weapons only";
  EXPECT_EQ(FieldsOf(atCard["objects"], "Wallet")["gold"], 50);

  // Starts the second purchase from a new player again, without the gold and the box of the first.
  std::filesystem::remove_all(content.Root() / "save");
  const auto back = Run(buy, "--scene BoxMenu --set DevBalance.gold=450 --frames 420");
  ASSERT_EQ(back.exitCode, 0) << back.output;
  EXPECT_EQ(Dump(back)["scene"], "BoxMenu");
  EXPECT_EQ(FieldsOf(Dump(back)["objects"], "FightSetup")["boxRarity"], -1);
}

// Gold granted just before the game closes, while another program holds the save's lock.
TEST_F(ShippedRunTest, ASaveThatCannotBeWrittenAtCloseIsToldAndTheRunFails) {
  // This run creates the store; otherwise sqlite3_open would make an empty database of its own.
  const auto first = Run("", "--scene BoxMenu --frames 2");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open((content.Root() / "save" / eng::Prefs::FILE_NAME).c_str(), &holder), SQLITE_OK);
  // BEGIN EXCLUSIVE takes the lock at once instead of at the first write. A failure is noted
  // without leaving the test, so that the connection below still gets closed.
  EXPECT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  // Run returns after the game has ended, so the lock is held through its closing save.
  const auto locked = Run("", "--scene BoxMenu --set DevBalance.gold=450 --frames 2");
  sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  EXPECT_EQ(locked.exitCode, 1) << locked.output;
  EXPECT_NE(locked.output.find("not saved before closing"), std::string::npos) << locked.output;
}

TEST_F(ShippedRunTest, TheDailyBattleMenuStartsTheFightAgainstTheTacticalAI) {
  if (eng::Reachability::Query() == eng::NetworkReachability::notReachable) {
    GTEST_SKIP() << "the daily battle never starts without a network";
  }
  // A local server stands in for the time service, and --set passes the game its port. It must
  // answer before the menu will start the battle.
  test::FakeNtpServer server;
  server.AnswerTicks(eng::UtcClock::NowTicks());
  // An idle headless menu frame takes a few microseconds and the time check runs on a
  // worker: the click comes a second or more in, late enough for the answer whatever the load.
  const auto run = Run("1000000 click Go!\n",
                       "--scene DailyBattle --set TimeServerSettings.host=127.0.0.1 --set TimeServerSettings.port=" +
                           std::to_string(server.Port()) + " --frames 1000100");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto dump = Dump(run);
  const std::vector<std::string> arenas{"Hills", "Dojo", "Bamboo", "Snow", "Volcano"};
  // The arena can differ from run to run, so any of the five is accepted.
  EXPECT_NE(std::ranges::find(arenas, dump["scene"].get<std::string>()), arenas.end()) << dump["scene"];
  const auto setup = FieldsOf(dump["objects"], "FightSetup");
  EXPECT_EQ(setup["p2Controller"], "AdvancedAIController");
  EXPECT_EQ(FieldsOf(dump["objects"], "FightResult")["gameOverPackage"]["isDailyBattle"], true);
  EXPECT_EQ(setup["activeLevel"], 0);
}

}  // namespace
