#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/prefs/PrefsDatabase.h"

namespace eng {

class Content;

/// What decides a recorded scene: the content it ran on, the saved game and the game's set-up
/// when it began, the random seed, the length of every frame and every input event. Played back
/// on the same content it ends the same way, frame for frame.
struct Replay {
  static constexpr int FORMAT = 1;

  struct TimedEvent {
    int64_t frame = 0;  // counted from the scene's first frame
    InputEvent event;
  };

  std::string contentVersion;
  std::string scene;
  uint64_t seed = 0;
  PrefsValues saved;               // the preferences store when the scene began
  std::vector<std::string> setup;  // "Type.field=value" for the objects that outlive scenes
  std::vector<float> frameTimes;   // unscaled seconds of each frame
  std::vector<TimedEvent> events;  // in the order they came

  /// The game's version and a digest of every data file, so a replay knows what it needs.
  static std::string ContentVersion(const Content& content, const std::string& gameVersion);

  /// Writes the file whole or not at all; false with a message.
  bool Save(const std::filesystem::path& file, std::string& error) const;
  /// Reads a replay; nothing with a message naming the file on a bad one.
  static std::optional<Replay> Load(const std::filesystem::path& file, std::string& error);
};

}  // namespace eng
