#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Slider;
class Text;
}  // namespace eng

/// The master volume slider of the settings, with its value as a percentage beside it.
class VolumeAdjuster : public eng::Component {
  TB_COMPONENT(VolumeAdjuster)
 public:
  eng::Ref<eng::Slider> slider;
  eng::Ref<eng::Text> text;
  std::string percentageSign = "%";

  /// The slider moved: sets and saves the master volume (0 to 1).
  void ChangeVolume(float volume);
  /// 0.5 reads "50%"; a half rounds to the even neighbour, so 0.125 reads "12%".
  static std::string Percentage(float volume, const std::string& sign);

  void Start() override;
  void Reflect(eng::Fields& f) override;

 private:
  void RefreshText();
};
