#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

/// A card that tells the player the save store has a problem (it could not be written, or a
/// damaged file was moved aside), then goes away by itself while the game plays on.
class SaveNotice : public eng::Component {
  TB_COMPONENT(SaveNotice)
 public:
  eng::Ref<eng::Text> text;  ///< where the message goes; Show requires it
  float showSeconds = 8;     ///< real seconds before the card goes

  /// Puts the message on the card and starts its time.
  void Show(const std::string& message);

  void Start() override { SetEnabled(false); }
  void Reflect(eng::Fields& f) override;
};
