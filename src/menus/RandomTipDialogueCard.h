#pragma once
#include <vector>

#include "menus/DialogueCard.h"

/// A card that shows one of its tips, drawn at random when it appears.
class RandomTipDialogueCard : public DialogueCard {
  TB_COMPONENT(RandomTipDialogueCard)
 public:
  std::vector<DialogueStruct> tips;  ///< must not be empty

  void Start() override;
  void Reflect(eng::Fields& f) override;
};
