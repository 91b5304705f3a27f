#pragma once
#include "engine/core/Component.h"

/// The badge on the gift button: it stays only while the device clock says a gift is ready.
class FreeGiftNotification : public eng::Component {
  TB_COMPONENT(FreeGiftNotification)

 public:
  void Start() override;
};
