#pragma once
#include "engine/core/Component.h"

/// Bobs its object up and down: from its starting height down by twice bobHeight and back.
class Bob : public eng::Component {
  TB_COMPONENT(Bob)
 public:
  float bobTime = 3;    ///< seconds per cycle
  float bobHeight = 1;  ///< half the swing (layout units on a UI element)

  void Start() override;
  void Update() override;
  void Reflect(eng::Fields& f) override;

 private:
  float baseHeight = 0;
  float timer = 0;
};
