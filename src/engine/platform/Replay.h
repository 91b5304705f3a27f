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
  /// Hours of play; a file above it is refused unread.
  static constexpr std::uintmax_t MAX_FILE_BYTES = std::uintmax_t{64} << 20;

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

  /// Writes the file whole or not at all (texts that are not UTF-8 are written with replacement
  /// characters); false with a message.
  bool Save(const std::filesystem::path& file, std::string& error) const;
  /// Reads a replay; nothing with a message naming the file on a bad one: not a regular file,
  /// too large, not JSON, a number outside its range or events out of order.
  static std::optional<Replay> Load(const std::filesystem::path& file, std::string& error);
  /// Load, and refused with a message when it was recorded on other content than this
  /// (`contentVersion`), where it would not play the same fight.
  static std::optional<Replay> LoadFor(const std::filesystem::path& file, const std::string& contentVersion,
                                       std::string& error);
};

}  // namespace eng
