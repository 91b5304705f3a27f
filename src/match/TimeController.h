#pragma once
#include "engine/core/Component.h"

/// Slow motion for hits and deaths: lowers the time scale and shrinks the physics step with it,
/// so slowed physics stays smooth, and restores both after a wait in real seconds.
/// It also keeps the two holds that stop time outright, the pause menu and the countdown, so
/// that ending one never lets time run while the other still holds it. It lives for the whole
/// run, but a scene load leaves nothing of the last scene's slow motion or holds behind.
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
  /// Stops time for the pause menu and drops pending restores.
  void PauseGame();
  /// Full speed with the normal physics step, unless the countdown still holds time stopped.
  void ResumeGame();
  bool GamePaused() const { return gamePaused; }
  /// Stops time until EndCountdown; resuming from a pause in between leaves it stopped.
  void StartCountdown();
  /// Full speed again, unless the game is paused (ResumeGame then lets it run).
  void EndCountdown();
  float OriginalFixedDeltaTime() const { return originalFixedDeltaTime; }

  void Awake() override;
  void Reflect(eng::Fields& f) override;

 private:
  void OnSceneLoaded();

  float originalFixedDeltaTime = 0.2f;  // the physics step at full speed, s; read from the engine at Awake
  bool gamePaused = false;              // the pause menu holds time stopped
  bool countingDown = false;            // the countdown holds time stopped
};
