#pragma once
#include "engine/core/Math.h"
#include "engine/render/Animator.h"

/// The cut effect of a hit: plays its frames once, aligned to the blow, then removes itself.
class CutAnimation : public eng::Animator {
  TB_COMPONENT(CutAnimation)
 public:
  /// Places the effect at the location (depth 0) with the given rotation in degrees.
  void Align(eng::Vec2 location, float rotation);

 protected:
  void OnAnimationFinished() override;
};
