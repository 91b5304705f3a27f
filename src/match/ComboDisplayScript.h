#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

/// The floating label that announces a combo where the hit landed: "Combo 2" over
/// "110% Damage". It is a world object (the hit moves it to the contact point) whose text lies
/// on a screen canvas of its own, placed over that point when the label first shows. It stays
/// for stayingTime, then shrinks and is removed once its scale is down to SMALLEST_SCALE.
class ComboDisplayScript : public eng::Component {
  TB_COMPONENT(ComboDisplayScript)
 public:
  eng::Ref<eng::Text> text;  ///< the label's text; Start requires it
  std::string comboString = "Combo ";
  std::string damageString = "% Damage";
  float stayingTime = 0.8f;  ///< wait before the shrinking starts, s of game time
  float shrinkTime = 0.2f;   ///< time to shrink by one whole unit of scale, s

  void SetTextAndColour(int comboNumber, float damageMultiplier, eng::Color colour);

  void Start() override;
  void Update() override;
  void Reflect(eng::Fields& f) override;

 private:
  static constexpr float SMALLEST_SCALE = 0.1f;

  void PlaceOverWorldPosition();
  void Shrink() { SetEnabled(true); }
};
