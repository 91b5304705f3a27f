#pragma once
#include "engine/core/Component.h"

/// A player's health bar. The match hands it its fighter's health fraction every frame; the bar
/// drains faster while high and slower once it is low.
class HealthBar : public eng::Component {
  TB_COMPONENT(HealthBar)
 public:
  float Percentage() const { return percentage; }
  void SetPercentage(float value);
  /// healthPercentage: health / starting health.
  void SetPlayerHealth(float healthPercentage);

  void Update() override;
  void Reflect(eng::Fields& f) override;

 private:
  /// Below this shown fraction the bar maps health by the gentler low slope.
  static constexpr float LOW_SHOWN = 0.3f;

  float percentage = 1;
};
