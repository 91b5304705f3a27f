#pragma once
#include "engine/core/Component.h"

/// Empties the game-over package, for buttons that leave the result behind.
class ResetGameOverPackage : public eng::Component {
  TB_COMPONENT(ResetGameOverPackage)
 public:
  void Reset();

  void Start() override { SetEnabled(false); }
  void Reflect(eng::Fields& f) override;
};
