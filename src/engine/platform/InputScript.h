#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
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
///   F click LABEL            a tap at the centre of the button that reads LABEL (case ignored)
///   F focus lost             the window loses the keyboard focus (the player looks elsewhere)
/// Blank lines and lines starting with '#' are skipped.
class InputScript {
 public:
  /// Far more than any scripted run needs; a file above it is refused unread.
  static constexpr std::uintmax_t MAX_FILE_BYTES = std::uintmax_t{16} << 20;

  /// Reads a script; on a bad line returns nothing and sets error to "FILE:LINE: reason".
  /// `refused` tells a file that is there but is not a regular file within the size.
  static std::optional<InputScript> Load(const std::filesystem::path& file, std::string& error, bool& refused);
  static std::optional<InputScript> Parse(const std::string& text, const std::string& shownName, std::string& error);

  /// Where the visible, usable button with this label sits now (layout units), if one does.
  using ButtonLocator = std::function<std::optional<Vec2>(const std::string& label)>;

  /// Feeds every event of this frame into the input. False, with error naming the label, when
  /// a click finds no such button on screen.
  bool Feed(int64_t frame, Input& input, const ButtonLocator& locate, std::string& error);
  int64_t LastFrame() const;

 private:
  struct Event {
    int64_t frame;
    enum class Kind { key, pointer, click, focusLost } kind;
    std::string key;  // the label of a click
    int pointer = 0;
    bool down = false;
    Vec2 position;
  };
  std::vector<Event> events_;
  std::map<int64_t, Vec2> clickReleases_;  // frame of a click's release, where it was pressed
};

}  // namespace eng
