#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// What the command line asked for.
struct CommandLine {
  bool headless = false;
  std::optional<bool> fullscreen;  ///< unset: the saved setting
  std::string renderer;            ///< gl or software; empty: the saved setting
  std::optional<int64_t> frames;
  std::string scene = "Home";
  std::string contentDir;
  std::string dataDir;
  std::optional<uint64_t> seed;
  std::vector<std::string> assignments;  // --set TYPE.FIELD=VALUE
  std::string inputScript;
  std::string dumpFile;  // "-" for standard output
  int64_t dumpEvery = 0;
  std::string screenshotFile;
  std::string replayFile;
  std::string fieldsType;  // --fields TYPE: list that component type's fields and stop
  bool help = false;
  bool version = false;
  // --simulate N: computer opponents fight N matches headless
  int64_t simulate = 0;
  std::optional<int> jobs;     // worker processes of a simulation; unset: one per core
  std::string p1Kind, p2Kind;  // basic, advanced, base or empty
  std::optional<int> p1Weapon, p2Weapon;
  std::optional<float> p1Health, p2Health;
  std::optional<int> level;  // --level ID: player 2 is that campaign level's enemy
  std::string arena;         // --arena NAME: the fight scene; empty for the default
  // Online versus: --host PORT listens, --join HOST:PORT joins.
  std::optional<uint16_t> hostPort;
  std::string joinHost;
  std::optional<uint16_t> joinPort;
  std::optional<uint32_t> onlineNudge;  // a test hook: push this side's player 1 after that fight frame

  /// One flag the parser accepts, with its line of the help text.
  struct Flag {
    std::string name;         // "--frames"
    std::string placeholder;  // "N"; empty for a switch
    std::string help;
    /// Stores the value (empty for a switch); false with a message when it does not fit.
    std::function<bool(CommandLine&, const std::string& value, std::string& error)> apply;
  };
  static const std::vector<Flag>& Flags();

  /// Parses argv; on a mistake returns nothing and sets error.
  static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
  /// The short form printed with every argument mistake.
  static const char* Usage();
  /// What --help prints: the forms of a call and every flag, one line each.
  static const std::string& Help();
  /// What --version prints.
  static std::string VersionLine();

 private:
  bool Check(std::string& error) const;
};
