#pragma once
#include "menus/HighlightElement.h"

/// One reward row of the daily battle menu: what a win pays at its streak.
class DailyBattleElement : public HighlightElement {
  TB_COMPONENT(DailyBattleElement)

 public:
  int goldReward = 0;
  int silverReward = 0;

  /// Shows the rewards on the row's labels.
  void UpdateRewards();

  void Start() override;
  void Reflect(eng::Fields& f) override;
};
