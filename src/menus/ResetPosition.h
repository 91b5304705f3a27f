#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

/// Snaps its object back to where it started every resetTime seconds (a repeating motion).
class ResetPosition : public eng::Component {
  TB_COMPONENT(ResetPosition)
 public:
  float resetTime = 1;  ///< seconds between snaps

  void Start() override;
  void Update() override;
  void Reflect(eng::Fields& f) override;

 private:
  eng::Vec3 startingLocalPos;
  float startingLocalRot = 0;  ///< degrees
  float timer = 0;
};
