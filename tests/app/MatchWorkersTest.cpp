#include <gtest/gtest.h>

#include <string>

#include "BinaryRun.h"

namespace {

/// The lines a seed reproduces: the speed line (on standard error) differs from run to run.
std::string MatchLines(const std::string& arguments) {
  test::RunResult r = test::RunGame(arguments);
  EXPECT_EQ(r.exitCode, 0) << arguments << "\n" << r.output;
  return r.output.substr(0, r.output.rfind("{\"jobs\":"));
}

// Worker processes play the matches in any order; the lines come out in match order and the
// same as one process prints them, for a level's enemy and projectile weapons too.
TEST(MatchWorkersTest, WorkersPrintWhatOneProcessPrints) {
  for (const std::string batch :
       {"--simulate 9 --p1 advanced --p2 basic --seed 4", "--simulate 6 --level -6 --p1 advanced --seed 2",
        "--simulate 6 --p1 basic --p2 basic --p1-weapon 20 --p2-weapon 19 --seed 5"}) {
    const std::string alone = MatchLines(batch + " --jobs 1");
    EXPECT_EQ(MatchLines(batch + " --jobs 4"), alone) << batch;
    EXPECT_EQ(MatchLines(batch + " --jobs 50"), alone) << batch << ": more workers than matches";
  }
}

TEST(MatchWorkersTest, TheSpeedLineTellsWorkersAndProcessorTimeApartFromTheLines) {
  test::RunResult r = test::RunGame("--simulate 3 --p1 basic --p2 basic --jobs 2");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("\"jobs\":2"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("\"gameSecondsPerProcessorSecond\""), std::string::npos) << r.output;
  EXPECT_EQ(test::RunGame("--simulate 3 --p1 basic --p2 basic --jobs 0").exitCode, 2);
}

}  // namespace
