#pragma once
#include <cstdint>

namespace eng {

/// The clocks of the running engine. Inside physics ticks and contact hooks DeltaTime is the step length.
class Time {
 public:
  /// Scaled frame duration: 0 while the time scale is 0.
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float TimeScale();
  static void SetTimeScale(float scale);
  /// Physics step length in game seconds (default 0.02).
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  /// Game (scaled) seconds since the active scene loaded.
  static float TimeSinceLevelLoad();
  /// Game (scaled) seconds since start-up.
  static double GameTime();
  /// Real seconds since start-up (in headless runs: the sum of fixed frame times).
  static double RealtimeSinceStartup();
  static int TargetFrameRate();
  /// Frames per second to aim for; in headless runs it sets the fixed frame time (0 or less: 60).
  static void SetTargetFrameRate(int fps);
  static int64_t FrameCount();
};

/// The values behind Time, owned by the engine.
struct TimeState {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  double gameTime = 0;
  double levelLoadGameTime = 0;
  double realTime = 0;
  int targetFrameRate = 60;
  int64_t frameCount = 0;
  bool inFixedStep = false;
};

}  // namespace eng
