#pragma once
#include "engine/core/Component.h"

/// The game-over screen's "Replay": plays the fight just recorded in a window of its own, while
/// this one waits on the result. Hidden when the fight was not recorded (no saves kept).
class ReplayButton : public eng::Component {
  TB_COMPONENT(ReplayButton)
 public:
  void Play();

  void Start() override;
  void Reflect(eng::Fields& f) override;
};
