#pragma once
#include "engine/core/Component.h"

/// The settings switch of the tutorial: on, the next fight teaches the controls again.
class ToggleTutorial : public eng::Component {
  TB_COMPONENT(ToggleTutorial)
 public:
  void Toggle(bool tutorialOn);

  void Start() override { SetEnabled(false); }
  void Reflect(eng::Fields& f) override;
};
