#pragma once
#include "menus/DialogueCard.h"

/// The card the game-over screen shows after a lost campaign fight: the defeat line of the
/// level being played.
class LossDialogueCard : public DialogueCard {
  TB_COMPONENT(LossDialogueCard)
 public:
  void Start() override;
};
