#pragma once
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/BinaryRun.h"

namespace test {

/// A player's buttons for a scripted online fight: turns, walks and jumps, different for each
/// seed, on the keys A and D (either pair steers one's own fighter online).
inline std::string OnlineFightKeys(std::uint32_t seed, int frames = 4000) {
  std::ostringstream keys;
  std::uint32_t state = seed * 2654435761u + 1;
  auto next = [&state](std::uint32_t below) {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) % below;
  };
  for (int frame = 0; frame < frames;) {
    const std::uint32_t choice = next(4);  // left, right, or (twice as often) both: a jump
    const int length = 8 + static_cast<int>(next(33));
    const char* pressed[2] = {choice == 0 ? "A" : "D", choice >= 2 ? "A" : nullptr};
    for (const char* key : pressed)
      if (key) keys << frame << " " << key << " down\n" << frame + length << " " << key << " up\n";
    frame += length + 1 + static_cast<int>(next(6));
  }
  return keys.str();
}

/// Two games over the loopback address, each with its own saves folder, script and arguments.
class OnlinePair {
 public:
  explicit OnlinePair(const std::string& name)
      : folder_(std::filesystem::temp_directory_path() / ("tiltblade-" + name + "-" + std::to_string(::getpid()))),
        port_(static_cast<std::uint16_t>(20000 + (::getpid() * 7 + name.size() * 131) % 30000)) {
    std::filesystem::create_directories(folder_ / "host");
    std::filesystem::create_directories(folder_ / "joiner");
  }
  ~OnlinePair() { std::filesystem::remove_all(folder_); }

  std::uint16_t Port() const { return port_; }
  std::filesystem::path Folder(const std::string& side) const { return folder_ / side; }

  /// The game's arguments for a side: its folder, its script (when given) and the rest.
  std::string Arguments(const std::string& side, const std::string& script, const std::string& rest) const {
    std::string args = "--headless --data-dir '" + Folder(side).string() + "' " + rest;
    if (!script.empty()) {
      std::ofstream(Folder(side) / "keys.script") << script;
      args += " --input-script '" + (Folder(side) / "keys.script").string() + "'";
    }
    return args;
  }
  /// Starts the host in the background.
  std::future<RunResult> Host(const std::string& script, const std::string& rest) const {
    std::string args = Arguments("host", script, "--host " + std::to_string(port_) + " " + rest);
    return std::async(std::launch::async, [args] { return RunGame(args); });
  }
  std::string JoinArguments(const std::string& script, const std::string& rest, std::uint16_t port = 0) const {
    return Arguments("joiner", script, "--join 127.0.0.1:" + std::to_string(port ? port : port_) + " " + rest);
  }

 private:
  std::filesystem::path folder_;
  std::uint16_t port_;
};

/// The JSON result line a headless online run printed last on its standard output.
inline nlohmann::json OnlineResult(const RunResult& run) {
  std::istringstream lines(run.output);
  nlohmann::json found;
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("{\"online\"", 0) == 0) found = nlohmann::json::parse(line);
  return found;
}

}  // namespace test
