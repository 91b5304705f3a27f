#pragma once
#include "engine/core/Component.h"

/// Shown over a replay watched in the game: its label and the button that leaves it.
class ReplayOverlay : public eng::Component {
  TB_COMPONENT(ReplayOverlay)
 public:
  void Leave();

  void Start() override { SetEnabled(false); }
  void Reflect(eng::Fields& f) override;
};
