#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

/// A list row that can be marked: its background images and foreground texts take the
/// highlight colours. Rows are rebuilt rather than un-highlighted.
class HighlightElement : public eng::Component {
  TB_COMPONENT(HighlightElement)
 public:
  std::vector<eng::Ref<eng::Image>> background;
  std::vector<eng::Ref<eng::Text>> foreground;
  eng::Ref<eng::Text> goldText;  ///< rows that pay show their rewards here
  eng::Ref<eng::Text> silverText;
  eng::Color backgroundColour{1, 0.2509804f, 0.2509804f, 1};
  eng::Color foregroundColour{1, 1, 1, 1};

  void Highlight();

  /// Rows that derive from this extend the first-frame set-up.
  void Start() override { SetEnabled(false); }
  void Reflect(eng::Fields& f) override;
};
