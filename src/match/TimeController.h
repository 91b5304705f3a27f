#pragma once
#include "engine/core/Component.h"

/// Slow motion for hits and deaths: lowers the time scale and shrinks the physics step with it,
/// so slowed physics stays smooth, and restores both after a wait in real seconds.
class TimeController : public eng::Component {
  TB_COMPONENT(TimeController)
 public:
  static constexpr float WEAPON_PAUSE_TIME = 0.2f;  ///< real seconds of slow motion after a hit
  static constexpr float DEATH_PAUSE_TIME = 2;      ///< real seconds of slow motion after a death

  float timeScale = 0.25f;  ///< game time per real second during slow motion, a factor

  /// Slows time for duration real seconds. Pauses may overlap; the first to end restores.
  void PauseTime(float duration);
  void WeaponPauseTime() { PauseTime(WEAPON_PAUSE_TIME); }
  /// Drops pending restores first, so the death slow-down lasts its full length.
  void DeathPauseTime();
  void UnfreezeTime();
  void PauseGame();
  void ResumeGame();
  float OriginalFixedDeltaTime() const { return originalFixedDeltaTime; }

  void Awake() override;
  void Reflect(eng::Fields& f) override;

 private:
  float originalFixedDeltaTime = 0.2f;  // the physics step at full speed, s; read from the engine at Awake
};
