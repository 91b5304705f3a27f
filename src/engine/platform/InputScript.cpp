/*
 * Turns a text script into a frame-ordered event list and plays it into Input one frame at a time.
 * Load reads the file within its size limit and hands the text to Parse, which stops at the first
 * bad line. Feed sends the events of the frame asked for; a click is resolved to a position only
 * at that moment, through the caller's locator, and its release is stored in clickReleases_ for
 * the following frame. Feed therefore has to be called for each frame in order: a skipped frame
 * loses its events and any release stored for it.
 */
#include "engine/platform/InputScript.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include "engine/input/Input.h"
#include "engine/platform/BoundedFile.h"

namespace eng {

namespace {
constexpr int TAP_POINTER = 0;  // taps come from the mouse pointer
// A tap releases on the next frame, which must still be a number.
constexpr int64_t MAX_FRAME = std::numeric_limits<int64_t>::max() - 1;
const std::string FRAME_EXPECTED = "a frame number from 0 to " + std::to_string(MAX_FRAME) + " comes first";

std::string Trimmed(const std::string& text) {
  const char* space = " \t\r";
  size_t first = text.find_first_not_of(space);
  if (first == std::string::npos) return {};
  // For two spaces, "Start" and a tab, first is 2 and the last kept index is 6, so 5 characters
  // remain.
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}
}  // namespace

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, std::string& error, bool& refused) {
  auto text = BoundedFile::Read(file, MAX_FILE_BYTES, error, refused);
  if (!text) {
    error = file.string() + ": cannot read the input script (" + error + ")";
    return std::nullopt;
  }
  return Parse(*text, file.string(), error);
}

std::optional<InputScript> InputScript::Parse(const std::string& text, const std::string& shownName,
                                              std::string& error) {
  InputScript script;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    auto fail = [&](const std::string& why) {
      error = shownName + ":" + std::to_string(number) + ": " + why + " (\"" + line + "\")";
      return std::nullopt;
    };
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first[0] == '#') continue;
    int64_t frame = 0;
    try {
      size_t used = 0;
      frame = std::stoll(first, &used);
      // stoll stops at the first character that is not part of the number: for "30x" it returns 30
      // with used = 2, short of the size 3, so the word is refused.
      if (used != first.size() || frame < 0 || frame > MAX_FRAME) return fail(FRAME_EXPECTED);
    } catch (const std::exception&) {
      // stoll throws for a word that does not begin with a number and for a number beyond its
      // range.
      return fail(FRAME_EXPECTED);
    }
    std::string what;
    words >> what;
    std::string rest, extra;
    if (what == "tap") {
      float x, y;
      // Reading one word more has to fail; anything left on the line makes it an error.
      if (!(words >> x >> y) || (words >> extra)) return fail("expected: FRAME tap X Y");
      script.events_.push_back({frame, Event::Kind::pointer, "", TAP_POINTER, true, {x, y}});
      script.events_.push_back({frame + 1, Event::Kind::pointer, "", TAP_POINTER, false, {x, y}});
    } else if (what == "click") {
      // The rest of the line is the label, so it may hold spaces: "40 click New Game" gives "New
      // Game".
      std::getline(words, rest);
      std::string label = Trimmed(rest);
      if (label.empty()) return fail("expected: FRAME click LABEL");
      script.events_.push_back({frame, Event::Kind::click, label, TAP_POINTER, true, {}});
    } else if (what == "focus") {
      if (!(words >> rest) || rest != "lost" || (words >> extra)) return fail("expected: FRAME focus lost");
      script.events_.push_back({frame, Event::Kind::focusLost, "", 0, false, {}});
    } else if (what == "touch") {
      int id;
      std::string state;
      float x, y;
      // Touch IDs begin at 1 because pointer 0 is the one that taps and clicks use.
      if (!(words >> id >> state >> x >> y) || (words >> extra) || id < 1 || (state != "down" && state != "up"))
        return fail("expected: FRAME touch ID down|up X Y with ID 1 or more");
      script.events_.push_back({frame, Event::Kind::pointer, "", id, state == "down", {x, y}});
    } else if (!what.empty()) {
      std::string state;
      if (!(words >> state) || (words >> extra) || (state != "down" && state != "up"))
        return fail("expected: FRAME KEY down|up");
      if (!Input::IsKeyName(what))
        return fail("unknown key \"" + what +
                    "\" (keys: A to Z, 0 to 9, Left, Right, Up, Down, Escape, Space, Return, Pad1Left,"
                    " Pad1Right, Pad2Left, Pad2Right)");
      script.events_.push_back({frame, Event::Kind::key, what, 0, state == "down", {}});
    } else {
      return fail("expected an event after the frame number");
    }
  }
  // Feed does a binary search by frame and needs this order, while lines may come in any order and
  // a tap also adds an event for the next frame. The sort is stable so that events of one frame
  // keep their order from the script.
  std::stable_sort(script.events_.begin(), script.events_.end(),
                   [](const Event& a, const Event& b) { return a.frame < b.frame; });
  return script;
}

bool InputScript::Feed(int64_t frame, Input& input, const ButtonLocator& locate, std::string& error) {
  // Done before this frame's events, so clicks at frames 10 and 11 arrive as press, release, press
  // and not as two presses in a row.
  if (auto release = clickReleases_.find(frame); release != clickReleases_.end()) {
    input.PointerEvent(TAP_POINTER, release->second, false);
    clickReleases_.erase(release);
  }
  auto first =
      std::lower_bound(events_.begin(), events_.end(), frame, [](const Event& e, int64_t f) { return e.frame < f; });
  for (auto it = first; it != events_.end() && it->frame == frame; ++it) {
    if (it->kind == Event::Kind::key) {
      input.KeyEvent(it->key, it->down);
    } else if (it->kind == Event::Kind::pointer) {
      input.PointerEvent(it->pointer, it->position, it->down);
    } else if (it->kind == Event::Kind::focusLost) {
      input.FocusLost();
    } else {
      std::optional<Vec2> centre = locate ? locate(it->key) : std::nullopt;
      // Events of this frame listed ahead of the click have already gone into the input when this
      // fails.
      if (!centre) {
        error = "frame " + std::to_string(frame) + ": no button labelled \"" + it->key + "\" on screen to click";
        return false;
      }
      input.PointerEvent(TAP_POINTER, *centre, true);
      clickReleases_[frame + 1] = *centre;
    }
  }
  return true;
}

// A click's release comes one frame after its press.
int64_t InputScript::LastFrame() const {
  // Tells an empty script apart from one whose last event is at frame 0.
  if (events_.empty()) return -1;
  return events_.back().frame + (events_.back().kind == Event::Kind::click ? 1 : 0);
}

}  // namespace eng
