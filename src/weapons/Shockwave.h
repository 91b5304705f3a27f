#pragma once
#include "engine/core/Component.h"

/// An expanding ring: grows from initialScale to finalScale over expandTime, slowly at first
/// and fast at the end, then removes itself.
class Shockwave : public eng::Component {
  TB_COMPONENT(Shockwave)
 public:
  float initialScale = 0.01f;  ///< uniform local scale at the first frame, a factor
  float finalScale = 7.5f;     ///< uniform local scale it grows to, a factor
  float expandTime = 0.5f;     ///< how long the growth takes, s of game time

  void Start() override;
  void Update() override;
  void Reflect(eng::Fields& f) override;

 private:
  /// a + (b - a) t with t = alpha squared, clamped to 0..1.
  static float Interpolate(float a, float b, float alpha);
  void SetScale(float s);

  float timer = 0;
};
