#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Toggle;
}

/// The settings switch for the tutorial: shows the saved flag and saves a change.
class ToggleTutorial : public eng::Component {
  TB_COMPONENT(ToggleTutorial)
 public:
  eng::Ref<eng::Toggle> toggle;  ///< shows the flag on the first frame; may be absent

  void Toggle(bool tutorialOn);

  void Start() override;
  void Reflect(eng::Fields& f) override;
};
