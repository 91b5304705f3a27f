#pragma once
#include <string>

#include "engine/core/Component.h"

/// The game-over screen's retry: the same fight scene again, without the briefing. A campaign
/// level pays what a replay pays, a hardcore level is fought with a random owned weapon, a
/// quick match goes back to its set-up and a daily battle to its menu.
class Retry : public eng::Component {
  TB_COMPONENT(Retry)
 public:
  void LoadScene();

  void Start() override { SetEnabled(false); }
  void Reflect(eng::Fields& f) override;

 private:
  std::string quickMatchName = "P1WeaponSelect";
  std::string dailyBattleName = "DailyBattle";
};
