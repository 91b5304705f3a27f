#pragma once
#include "engine/core/Component.h"

/// The badge on the daily battle button: it stays only while the device clock says a battle is open.
class DailyBattleNotification : public eng::Component {
  TB_COMPONENT(DailyBattleNotification)

 public:
  void Start() override;
};
