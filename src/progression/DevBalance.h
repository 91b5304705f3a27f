#pragma once
#include "engine/core/Component.h"

/// Developer tool in the boot scene: replaces the saved balances at start-up when asked, for
/// scripted runs and screenshots (`--set DevBalance.gold=5000`). Negative values leave them alone.
class DevBalance : public eng::Component {
  TB_COMPONENT(DevBalance)

 public:
  int gold = -1;
  int silver = -1;

  void Reflect(eng::Fields& f) override;
  /// Runs after the save has loaded (the save data comes first in the boot scene).
  void Start() override;
};
