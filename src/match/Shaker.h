#pragma once
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "fighter/CameraShake.h"

/// Short screen shakes: moves its own object around its parent, so placed under the object the
/// camera tracker moves, the shake adds to the framing. Shakes that overlap merge into the
/// strongest of each of their values.
class Shaker : public eng::Component {
  TB_COMPONENT(Shaker)
 public:
  static constexpr float DEFAULT_EASE_OUT_TIME = 0.001f;  ///< s

  using Preset = CameraShake;
  /// A blow: a weapon hit, and the explosion perk's small bomb.
  static constexpr Preset HIT{1.5f, 1, 60, 0.25f, 0.1f};
  /// A bomb crate going off.
  static constexpr Preset BOMB{2, 2, 80, 0.25f, 0.1f};
  /// A bump: pickups, the end of a fighter switch, a shadow ally's arrival.
  static constexpr Preset BUMP{1, 1, 20, 0.15f, 0.1f};
  /// The quick light shake of most perk effects.
  static constexpr Preset LIGHT{0.5f, 0.5f, 5, 0.1f, 0.1f};
  /// A faint tremor.
  static constexpr Preset TREMOR{0.01f, 0.01f, 2.5f, 0.1f, 0.1f};

  /// Starts a shake of amplitude (x, y) in m, moving at speed m/s for duration seconds of game
  /// time, fading over its last easeOutTime seconds.
  void Shake(float x, float y, float speed, float duration, float easeOutTime = DEFAULT_EASE_OUT_TIME);
  void Shake(const Preset& p) { Shake(p.x, p.y, p.speed, p.duration, p.easeOutTime); }

  void WeaponShake() { Shake(HIT); }
  void BombShake() { Shake(BOMB); }
  void CrateShake() { Shake(BUMP); }
  void SwitchShake() { Shake(BUMP); }
  void SwitchShakeDuration() { Shake(TREMOR); }
  void MiniBombShake() { Shake(HIT); }
  void PerkShake() { Shake(LIGHT); }
  void PerkShakeHeavy() { Shake(BUMP); }

  float ShakeTimer() const { return shakeTimer; }

  void Update() override;
  void Reflect(eng::Fields& f) override;

 private:
  void ExecuteShake();
  void MoveTowardsNextLocation();
  void Reset();

  float speed = 0;       // m/s
  float shakeTimer = 0;  // s left
  float x = 0;           // largest offsets, m
  float y = 0;
  eng::Vec2 nextLocation;                                 // the offset it heads for, m
  float easeOutTime = std::numeric_limits<float>::max();  // s
};
