#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "app/CommandLine.h"
#include "app/ExitCode.h"
#include "match/ControllerKind.h"

namespace eng {
class Engine;
struct EngineOptions;
}  // namespace eng

/// Computer opponents fighting each other in the real fight scene, headless, for balance
/// figures: one JSON line per match and a summary line. With a campaign level, player 2 is that
/// level's enemy in the level's arena, set up as the briefing sets it up.
class Simulator {
 public:
  struct Side {
    ControllerKind controller = ControllerKind::basicAIController;
    std::optional<int> weapon;    // the fight set-up's weapon when not given
    std::optional<float> health;  // the fight set-up's health when not given
  };

  struct MatchResult {
    int winner = 0;      // 1 or 2; 0 when the time ran out, 3 when both died in the same frame
    double seconds = 0;  // game seconds from the end of the countdown
    int p1Hits = 0;      // hits player 1 landed
    int p2Hits = 0;
    float p1Health = 0;
    float p2Health = 0;
  };

  /// A match longer than this in game seconds stops without a winner.
  static constexpr double MATCH_TIME_LIMIT = 300;
  static constexpr const char* FIGHT_SCENE = "Hills";
  /// Player 1's health against a level's enemy when the command line gives none.
  static constexpr float LEVEL_P1_HEALTH = 100;

  /// The controller of a command-line kind word (the computer controllers' words).
  static std::optional<ControllerKind> KindOf(const std::string& word);
  /// The kind words for messages: "empty, base, basic, advanced".
  static const std::string& KindWords();
  /// The command-line word of a computer controller; "human" for the players' own.
  static const char* WordOf(ControllerKind kind);

  /// How the simulator's engine runs: headless, showing nothing, never touching the save.
  static eng::EngineOptions EngineOptionsFor(const std::filesystem::path& contentRoot);

  /// The engine must have booted; matches run one after another in it. With a level, p2 is
  /// ignored: the level sets player 2. An arena overrides the default or the level's.
  Simulator(eng::Engine& engine, Side p1, Side p2, std::optional<int> level = std::nullopt, std::string arena = {});
  /// A weapon or level id the catalogues do not know, as a message; nothing when all are known.
  std::optional<std::string> CheckIds() const;
  /// Sets the fight set-up for a match, as each match does first.
  void SetUpFight() const;
  /// Plays one match from the fight scene's start to a death or the time limit.
  MatchResult PlayMatch(uint64_t seed);

  /// "p1", "p2", "tie" (both fell) or "none" for a winner 1, 2, 3 or 0.
  static const char* WinnerName(int winner);
  static std::string MatchLine(int index, const MatchResult& result);
  /// The 95% Wilson score interval of a win rate.
  static std::pair<double, double> WinRateInterval(int64_t wins, int64_t matches);

 private:
  /// The fight scene: the arena asked for, else the level's, else FIGHT_SCENE.
  std::string Scene() const;

  eng::Engine& engine_;
  Side p1_;
  Side p2_;
  std::optional<int> level_;
  std::string arena_;  // the fight scene asked for; empty for the default or the level's
};

/// `tiltblade --simulate N ...`: the matches, their lines, the summary. Returns the exit code.
ExitCode RunSimulation(const CommandLine& commandLine, std::ostream& out, std::ostream& err);
