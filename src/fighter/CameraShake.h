#pragma once

/// The arguments of one camera shake. Pieces below the match (the boss's moves, a fighter
/// switch) ask for shakes with these; the match's camera shaker plays them.
struct CameraShake {
  float x, y;         ///< largest offset on each axis, m
  float speed;        ///< m/s
  float duration;     ///< s
  float easeOutTime;  ///< s of fading at the end
};
