#pragma once
#include "match/Parallax.h"

/// Moves a background layer up and down by a fraction of the camera's movement.
class YParallax : public AxisParallax<1> {
  TB_COMPONENT(YParallax)
 public:
  void Reflect(eng::Fields& f) override { ReflectAxis(f, "originalY"); }
};
