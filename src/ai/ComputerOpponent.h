#pragma once
#include "engine/core/Component.h"
#include "match/ControllerKind.h"

/// Makes player 2 of the next fight a computer opponent. A menu button calls Choose after the
/// launcher has set the fight up and before the fight scene loads at the end of the frame.
/// Stand-in: the small home menu's opponent, until the quick-match set-up is built.
class ComputerOpponent : public eng::Component {
  TB_COMPONENT(ComputerOpponent)
 public:
  ControllerKind controller = ControllerKind::advancedAIController;
  float reactionTime = 0.2f;  ///< seconds between the opponent's decisions

  void Choose();

  void Start() override { SetEnabled(false); }
  void Reflect(eng::Fields& f) override;
};
