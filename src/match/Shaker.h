#pragma once
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

/// Short screen shakes: moves its own object around its parent, so placed under the object the
/// camera tracker moves, the shake adds to the framing. Shakes that overlap merge into the
/// strongest of each of their values.
class Shaker : public eng::Component {
  TB_COMPONENT(Shaker)
 public:
  static constexpr float DEFAULT_EASE_OUT_TIME = 0.001f;

  /// Starts a shake of amplitude (x, y) moving at speed units per second for duration seconds,
  /// fading over its last easeOutTime seconds.
  void Shake(float x, float y, float speed, float duration, float easeOutTime = DEFAULT_EASE_OUT_TIME);

  void WeaponShake() { Shake(1.5f, 1, 60, 0.25f, 0.1f); }
  void BombShake() { Shake(2, 2, 80, 0.25f, 0.1f); }
  void CrateShake() { Shake(1, 1, 20, 0.15f, 0.1f); }
  void SwitchShake() { Shake(1, 1, 20, 0.15f, 0.1f); }
  void SwitchShakeDuration() { Shake(0.01f, 0.01f, 2.5f, 0.1f, 0.1f); }
  void MiniBombShake() { Shake(1.5f, 1, 60, 0.25f, 0.1f); }
  void PerkShake() { Shake(0.5f, 0.5f, 5, 0.1f, 0.1f); }
  void PerkShakeHeavy() { Shake(1, 1, 20, 0.15f, 0.1f); }

  float ShakeTimer() const { return shakeTimer; }

  void Update() override;
  void Reflect(eng::Fields& f) override;

 private:
  void ExecuteShake();
  void MoveTowardsNextLocation();
  void Reset();

  float speed = 0;
  float shakeTimer = 0;
  float x = 0;
  float y = 0;
  eng::Vec2 nextLocation;
  float easeOutTime = std::numeric_limits<float>::max();
};
