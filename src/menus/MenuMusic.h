#pragma once
#include "engine/core/Component.h"

/// The menu music loop on the same object: silent when the player switched music off.
class MenuMusic : public eng::Component {
  TB_COMPONENT(MenuMusic)
 public:
  void Start() override;
};
