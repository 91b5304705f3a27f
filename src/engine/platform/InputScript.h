#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Input;

/// Scripted input for headless runs. Lines (frames count from 0; an event at frame F is seen
/// by frame F):
///   F KEY down|up            e.g. "30 D down"
///   F tap X Y                a pointer press at F and release at F+1, in layout units
///   F touch ID down|up X Y   a touch finger held or lifted (ID 1 or more)
/// Blank lines and lines starting with '#' are skipped.
class InputScript {
 public:
  /// Reads a script; on a bad line returns nothing and sets error to "FILE:LINE: reason".
  static std::optional<InputScript> Load(const std::filesystem::path& file, std::string& error);
  static std::optional<InputScript> Parse(const std::string& text, const std::string& shownName, std::string& error);

  /// Feeds every event of this frame into the input.
  void Feed(int64_t frame, Input& input) const;
  int64_t LastFrame() const;

 private:
  struct Event {
    int64_t frame;
    enum class Kind { key, pointer } kind;
    std::string key;
    int pointer = 0;
    bool down = false;
    Vec2 position;
  };
  std::vector<Event> events_;
};

}  // namespace eng
