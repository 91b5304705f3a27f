/*
 * Exercises the match simulator from its command line to its printed results. Parse turns a line
 * of text into options or an error message; Run adds the content directory, hands the options to
 * RunSimulation with two string streams and returns the exit code, and Lines reads the output back
 * as JSON. The runs check that a seed fixes the output, that match lines come before a closing
 * summary, and that unknown ids or a failed stream give a non-zero code. One test leaves the
 * command line out and plays matches on engines it builds itself.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/CommandLine.h"
#include "app/Simulator.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace {

// Splits the line at whitespace without any quoting, so a single argument cannot contain a space.
// The program name is not part of the arguments.
std::optional<CommandLine> Parse(const std::string& line, std::string& error) {
  std::istringstream words(line);
  std::vector<std::string> args;
  for (std::string word; words >> word;) args.push_back(word);
  return CommandLine::Parse(args, error);
}

TEST(SimulatorCommandLineTest, SidesAndTheirOptions) {
  std::string error;
  auto cl = Parse("--simulate 5 --p1 advanced --p2 empty --p1-weapon 2 --p2-health 40.5 --seed 9", error);
  ASSERT_TRUE(cl) << error;
  EXPECT_EQ(cl->simulate, 5);
  EXPECT_EQ(cl->p1Kind, "advanced");
  EXPECT_EQ(cl->p2Kind, "empty");
  EXPECT_EQ(cl->p1Weapon, 2);
  // An option that was not given stays empty instead of taking a default, so the simulator can
  // tell the two apart.
  EXPECT_FALSE(cl->p2Weapon);
  EXPECT_EQ(cl->p2Health, 40.5f);
  EXPECT_EQ(cl->seed, 9u);
}

TEST(SimulatorCommandLineTest, MistakesAreNamed) {
  struct Case {
    const char* line;
    const char* message;
  } cases[] = {
      {"--simulate 5 --p1 basic", "--simulate needs --p1 KIND and either --p2 KIND or --level ID"},
      {"--simulate 5 --p1 basic --level 0", "--level needs a level id"},
      {"--simulate 5 --p1 basic --level seven", "--level needs a level id"},
      {"--simulate 5 --p1 basic --level 3 --p2 basic", "--level sets player 2 from the level"},
      {"--simulate 5 --p1 basic --level 3 --p2-health 9", "--level sets player 2 from the level"},
      {"--level 3", "go with --simulate"},
      {"--simulate 5 --p1 basic --p2 human", "--p2 needs a controller kind"},
      {"--simulate 0 --p1 basic --p2 basic", "--simulate needs a whole number of at least 1"},
      {"--p1 basic --p2 basic", "go with --simulate"},
      {"--simulate 2 --p1 basic --p2 basic --p1-weapon -1", "--p1-weapon needs a weapon id"},
      {"--simulate 2 --p1 basic --p2 basic --p1-weapon 99999999999", "--p1-weapon needs a weapon id"},
      {"--simulate 2 --p1 basic --p2 basic --p2-health 0", "--p2-health needs a number above 0"},
      {"--simulate 2 --p1 basic --p2 basic --p2-health nan", "--p2-health needs a number above 0"},
      {"--simulate 2 --p1 basic --p2 basic --screenshot x.png", "leave out --screenshot"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Parse(c.line, error)) << c.line;
    // The expected text is only a part of the message, so the wording around it may change freely.
    EXPECT_NE(error.find(c.message), std::string::npos) << c.line << ": " << error;
  }
}

TEST(SimulatorTest, WinRateIntervals) {
  // The figures follow the Wilson score interval with z = 1.96. For 0 wins in 200 matches the
  // upper end is 3.8416 / (200 + 3.8416), about 0.0188, so the interval keeps some width even when
  // one side wins nothing.
  struct Case {
    int64_t wins, matches;
    double low, high;
  } cases[] = {{0, 200, 0.0, 0.0188}, {100, 200, 0.4314, 0.5686}, {200, 200, 0.9812, 1.0}, {220, 400, 0.5011, 0.5980}};
  for (const auto& c : cases) {
    auto [low, high] = Simulator::WinRateInterval(c.wins, c.matches);
    EXPECT_NEAR(low, c.low, 1e-4) << c.wins << "/" << c.matches;
    EXPECT_NEAR(high, c.high, 1e-4) << c.wins << "/" << c.matches;
  }
}

class SimulationRunTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::SetLogQuiet(true); }
  /// The exit code, with standard output in out and standard error in err.
  int Run(const std::string& line, std::string& out, std::string& err) {
    std::string error;
    auto cl = Parse(line + " --content " TILTBLADE_SOURCE_DIR, error);
    EXPECT_TRUE(cl) << error;
    // EXPECT_TRUE records the failure but does not stop the function, and the empty optional must
    // not be dereferenced below.
    if (!cl) return -1;
    std::ostringstream o, e;
    int code = static_cast<int>(RunSimulation(*cl, o, e));
    out = o.str();
    err = e.str();
    return code;
  }
  static std::vector<nlohmann::json> Lines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    // Each line has to be a complete JSON value by itself; parse throws on anything else, which
    // fails the test.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }
};

TEST_F(SimulationRunTest, MatchesCanBeFoughtInAnotherArena) {
  std::string out, err;
  EXPECT_EQ(Run("--simulate 1 --p1 basic --p2 empty --p2-health 1 --arena Dojo", out, err), 0) << err;
  // One match gives two lines: its own and the summary.
  EXPECT_EQ(Lines(out).size(), 2u);
  // An unknown arena gives exit code 3, while an unknown level or weapon id gives 2.
  EXPECT_EQ(Run("--simulate 1 --p1 basic --p2 empty --arena Nowhere", out, err), 3);
}

TEST_F(SimulationRunTest, ResultsThatCannotBeWrittenFailTheRun) {
  std::string error;
  auto cl = Parse("--simulate 1 --p1 basic --p2 empty --p2-health 1 --content " TILTBLADE_SOURCE_DIR, error);
  ASSERT_TRUE(cl) << error;
  std::ostringstream full, err;
  // The bit is set before the run, so each write to the stream fails from the start. The error
  // stream is separate and still takes the message.
  full.setstate(std::ios::badbit);  // as a stream on a full disk ends up
  EXPECT_EQ(static_cast<int>(RunSimulation(*cl, full, err)), 1);
  EXPECT_NE(err.str().find("cannot write the match results"), std::string::npos) << err.str();
}

TEST_F(SimulationRunTest, LinesPerMatchAndASummaryTheSameForASeed) {
  std::string out, err, again, againErr;
  ASSERT_EQ(Run("--simulate 3 --p1 basic --p2 empty --p2-health 20 --seed 4", out, err), 0) << err;
  ASSERT_EQ(Run("--simulate 3 --p1 basic --p2 empty --p2-health 20 --seed 4", again, againErr), 0) << againErr;
  EXPECT_EQ(out, again);
  auto lines = Lines(out);
  ASSERT_EQ(lines.size(), 4u);
  int wins = 0;
  for (int i = 0; i < 3; ++i) {
    const auto& match = lines[static_cast<size_t>(i)];
    EXPECT_EQ(match["match"], i + 1);
    for (const char* key : {"winner", "seconds", "p1Hits", "p2Hits", "p1Health", "p2Health"})
      EXPECT_TRUE(match.contains(key)) << key;
    EXPECT_GT(match["seconds"].get<double>(), 0);
    EXPECT_LE(match["p2Health"].get<double>(), 20);
    if (match["winner"] == "p1") ++wins;
  }
  const auto& summary = lines[3];
  EXPECT_EQ(summary["matches"], 3);
  // The wins are counted from the match lines, so the summary must agree with what was printed
  // before it.
  EXPECT_EQ(summary["p1Wins"], wins);
  EXPECT_EQ(summary["p1"], "basic");
  // The two elements are the low and high end of the interval.
  EXPECT_EQ(summary["p2WinRate95"].size(), 2u);
  EXPECT_NE(err.find("matchesPerSecond"), std::string::npos) << "speed is told apart from the lines";

  std::string other, otherErr;
  ASSERT_EQ(Run("--simulate 3 --p1 basic --p2 empty --p2-health 20 --seed 5", other, otherErr), 0);
  EXPECT_NE(other, out) << "another seed plays other matches";
}

// Player 2 is the level's enemy as the briefing sets it up; player 1 has health 100.
TEST_F(SimulationRunTest, ALevelsEnemyFightsInItsArena) {
  for (const char* level : {"2", "-2"}) {
    std::string out, err;
    ASSERT_EQ(Run(std::string("--simulate 1 --p1 advanced --seed 3 --level ") + level, out, err), 0) << err;
    auto lines = Lines(out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["level"], std::stoi(level));
    // The sign of the level id selects the enemy's controller in this pair: level -2 has the
    // advanced one and level 2 the basic one.
    EXPECT_EQ(lines[1]["p2"], level[0] == '-' ? "advanced" : "basic");
    EXPECT_LE(lines[0]["p1Health"].get<double>(), 100);
  }
  // The last id is the smallest 32-bit integer. It has no positive counterpart, so a lookup that
  // simply negated a negative id would overflow on it.
  for (const char* missing : {"77", "-51", "-2147483648"}) {
    std::string out, err;
    EXPECT_EQ(Run(std::string("--simulate 1 --p1 basic --level ") + missing, out, err), 2) << missing;
    // The space after the id makes sure the whole number is reported: without it, a message about
    // 771 would also match 77.
    EXPECT_NE(err.find(std::string("--level: no level with id ") + missing + " "), std::string::npos) << err;
  }
}

// Simulated matches skip what only places the picture or cues a sound (camera, parallax, tags,
// highlights, bars, animations, swings and clashes); none of it may change how a fight goes.
TEST_F(SimulationRunTest, AnUnseenMatchPlaysAsAWatchedOne) {
  // Each call boots its own engine and plays with the same seed, 7, so `unseen` is the only
  // difference between the two lines compared. A step skipped in unseen matches that draws a
  // random number or moves a fighter would show up here.
  auto play = [](bool unseen) {
    eng::EngineOptions options = Simulator::EngineOptionsFor(TILTBLADE_SOURCE_DIR);
    options.unseen = unseen;
    eng::Engine engine(options);
    engine.Boot();
    Simulator simulator(engine, {ControllerKind::advancedAIController, {}, {}},
                        {ControllerKind::basicAIController, {}, {}});
    return Simulator::MatchLine(1, simulator.PlayMatch(7));
  };
  EXPECT_EQ(play(true), play(false));
}

TEST_F(SimulationRunTest, AWeaponTheCatalogueLacksIsAUsageError) {
  std::string out, err;
  EXPECT_EQ(Run("--simulate 1 --p1 basic --p2 basic --p2-weapon 999", out, err), 2);
  EXPECT_NE(err.find("--p2-weapon: no weapon with id 999"), std::string::npos) << err;
  // The id is rejected before any match is played, so standard output stays empty.
  EXPECT_TRUE(out.empty());
}

}  // namespace
