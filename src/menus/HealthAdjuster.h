#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Slider;
class Text;
}  // namespace eng

/// The opponent health slider of the quick match, with its bounds and the reward it would pay.
/// It starts at the last fight's opponent health, so a retry keeps the choice.
class HealthAdjuster : public eng::Component {
  TB_COMPONENT(HealthAdjuster)
 public:
  eng::Ref<eng::Slider> slider;
  eng::Ref<eng::Text> text;  ///< the current value
  eng::Ref<eng::Text> maxText;
  eng::Ref<eng::Text> minText;
  eng::Ref<eng::Text> goldText;  ///< the reward preview
  eng::Ref<eng::Text> silverText;
  std::string healthText = " HP";

  /// A float as the game shows numbers: whole values without decimals ("250", "99.5").
  static std::string Number(float value);

  void Start() override;
  void Update() override;
  void Reflect(eng::Fields& f) override;
};
