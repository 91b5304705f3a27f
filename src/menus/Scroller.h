#pragma once
#include "engine/core/Component.h"

/// Moves its object steadily upwards; with a ResetScroll it loops.
class Scroller : public eng::Component {
  TB_COMPONENT(Scroller)
 public:
  float scrollSpeed = 10;  ///< units per second upwards (layout units on a UI element)

  void Update() override;
  void Reflect(eng::Fields& f) override;
};
