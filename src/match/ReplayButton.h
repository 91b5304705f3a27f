#pragma once
#include "engine/core/Component.h"

/// The game-over screen's "Replay": plays the fight just recorded inside the running game, with
/// its label and a way out, and comes back to this screen as it was. Hidden when the fight was
/// not recorded (no saves kept).
class ReplayButton : public eng::Component {
  TB_COMPONENT(ReplayButton)
 public:
  /// Shown over the replay.
  static constexpr const char* OVERLAY = "hud/replay_overlay";

  void Play();

  void Start() override;
  void Reflect(eng::Fields& f) override;
};
