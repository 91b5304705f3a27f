#pragma once
#include <string>
#include <vector>

namespace eng {

class Scene;

/// What a player would see wrong in the UI of the last drawn frame: two shown texts or controls
/// on top of each other, one that runs off the screen, or one that sticks out of the card it
/// sits on. A text counts by the room its glyphs
/// took, a control (button, switch, slider) and a picture carrying texts (a card, a panel) by
/// their rectangles; what lies inside one of these, anything hidden, see-through, scrolled
/// out of view or wholly off the screen does not count.
class LayoutAudit {
 public:
  struct Fault {
    enum class Kind { overlap, offScreen, outsideCard };
    Kind kind = Kind::overlap;
    std::string first;   // object paths from the canvas down
    std::string second;  // the other one, or the card; empty off the screen
    float width = 0;     // layout units: the overlap's size, or how far past the edges
    float height = 0;

    std::string Describe() const;
  };

  /// Overlaps and edges smaller than this many layout units pass (glyph boxes carry a little air).
  static constexpr float TOLERANCE = 2;

  static std::vector<Fault> Find(const Scene& scene);
};

}  // namespace eng
