#pragma once
#include "engine/core/Component.h"
#include "match/ControllerKind.h"

/// A home entry's choice of who steers player 2 in the quick-match set-up it leads to: the
/// computer, or a friend on the same keyboard. Player 1 is always the player at the keys.
class OpponentChoice : public eng::Component {
  TB_COMPONENT(OpponentChoice)
 public:
  ControllerKind p2Controller = ControllerKind::advancedAIController;
  float p2AIReactionTime = 0.2f;  ///< seconds between a computer opponent's decisions; 0: unchanged

  void Choose();

  void Start() override { SetEnabled(false); }
  void Reflect(eng::Fields& f) override;
};
