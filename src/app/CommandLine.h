#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// What the command line asked for.
struct CommandLine {
  bool headless = false;
  std::optional<bool> fullscreen;  ///< unset: the saved setting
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
  bool help = false;
  // --simulate N: computer opponents fight N matches headless
  int64_t simulate = 0;
  std::string p1Kind, p2Kind;  // basic, advanced, base or empty
  std::optional<int> p1Weapon, p2Weapon;
  std::optional<float> p1Health, p2Health;
  std::optional<int> level;  // --level ID: player 2 is that campaign level's enemy
  std::string arena;         // --arena NAME: the fight scene; empty for the default

  /// Parses argv; on a mistake returns nothing and sets error.
  static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
  static const char* Usage();
};
