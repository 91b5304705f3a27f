#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class ProgressBar;
}

/// The bar that floats over a stunned fighter; the fighter binds it to its stun time.
class StunDisplay : public eng::Component {
  TB_COMPONENT(StunDisplay)
 public:
  eng::Ref<eng::ProgressBar> bar;

  void Start() override { SetEnabled(false); }
  void Reflect(eng::Fields& f) override;
};
