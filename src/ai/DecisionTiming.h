#pragma once

/// Adds a frame's game time to the time gathered towards the next decision and says whether a
/// decision is due. One interval is taken off per frame at most, so after a frame longer than the
/// interval the next frame decides again.
inline bool DecisionDue(float& gathered, float interval, float deltaTime) {
  gathered += deltaTime;
  if (gathered < interval) return false;
  gathered -= interval;
  return true;
}
