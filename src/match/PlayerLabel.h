#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

/// Says whose a health bar is: the side's label on the bar and its fill in the colour of that
/// fighter's suit. The match fills it in when it links the fighters.
class PlayerLabel : public eng::Component {
  TB_COMPONENT(PlayerLabel)
 public:
  eng::Ref<eng::Text> text;
  eng::Ref<eng::Image> fill;                ///< the health fill, painted in the suit's colour
  std::string humanLabel = "P1";            ///< a person plays this side
  std::string computerLabel = "CPU";        ///< the computer plays this side against a person
  std::string computerPairLabel = "CPU 1";  ///< the computer plays both sides: this one's name

  /// The label for this side, writes it on the bar and paints the fill; returns the label.
  const std::string& Show(bool human, bool opponentHuman, eng::Color colour);

  void Start() override;
  void Reflect(eng::Fields& f) override;
};
