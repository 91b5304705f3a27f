#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Toggle;
}

/// The music switch of the settings: saves the choice and starts or stops the scene's music.
class EnableMusic : public eng::Component {
  TB_COMPONENT(EnableMusic)
 public:
  eng::Ref<eng::Toggle> toggle;

  void ToggleMusic(bool on);

  void Start() override;
  void Reflect(eng::Fields& f) override;
};
