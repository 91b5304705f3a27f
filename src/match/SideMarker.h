#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng
class Countdown;
class Ninja;

/// A small tag over a fighter with its side's label and colour. It shows while the countdown
/// runs, so players see who they are, and whenever the fighters come close, where they may
/// pass each other and swap sides. It sits just over the top of the fighter's picture whatever
/// its lean, so it stays with its own fighter when the other one is right above.
class SideMarker : public eng::Component {
  TB_COMPONENT(SideMarker)
 public:
  eng::Ref<eng::RectTransform> tag;  ///< the part that is placed and shown
  eng::Ref<eng::Text> text;
  eng::Ref<eng::Image> pointer;
  float showDistance = 6;  ///< distance between the fighters' centres at or below which the tag shows, m
  float gapAbove = 0.7f;   ///< gap from the top of the fighter's picture up to the tip of the pointer, m

  /// Follows fighter; shows while countdown lives (none: never for that reason) or opponent is near.
  void Follow(Ninja& fighter, Ninja& opponent, Countdown* countdown);
  void Show(const std::string& label, eng::Color colour);
  bool Shown() const;

  void LateUpdate() override;
  void Reflect(eng::Fields& f) override;

 private:
  bool Wanted() const;
  void PlaceOverFighter();
  /// m from the fighter's centre up to the top of its picture as it lies now.
  float FighterTop() const;

  eng::Ref<Ninja> fighter;
  eng::Ref<Ninja> opponent;
  eng::Ref<Countdown> countdown;
};
