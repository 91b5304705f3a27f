#pragma once
#include "engine/core/Component.h"

/// Sends a scrolling object back down by one loop once it reaches endPosition, so a picture
/// twice the loop's height seems to scroll for ever.
class ResetScroll : public eng::Component {
  TB_COMPONENT(ResetScroll)
 public:
  float endPosition = 51.2f;  ///< local height at which it jumps back
  float startPosition = -51.2f;

  void Update() override;
  void Reflect(eng::Fields& f) override;
};
