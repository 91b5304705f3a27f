#include "engine/render/FrameLoop.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace eng::frame_loop {

float Length(float frameRate, std::size_t count) {
  return frameRate > 0 ? (1 / frameRate) * static_cast<float>(count) : 0;
}

std::size_t FrameAt(float timer, float frameRate, std::size_t count) {
  if (count == 0 || frameRate <= 0) return 0;
  // Clamped as a float first: a huge index would not fit the integer it is converted to.
  const float index = std::clamp(timer / (1 / frameRate), 0.0f, static_cast<float>(count - 1));
  return static_cast<std::size_t>(index);
}

void Wrap(float& timer, float length) {
  // A remainder, not repeated subtraction: a length too small to change the timer never ends.
  if (length > 0 && timer >= length) timer = std::fmod(timer, length);
}

void Play(float& timer, float frameRate, float length, const std::vector<SpriteRef>& frames, SpriteRenderer* renderer) {
  if (frames.empty()) return;
  if (renderer) renderer->sprite = frames[FrameAt(timer, frameRate, frames.size())];
  timer += Time::DeltaTime();
  Wrap(timer, length);
}

}  // namespace eng::frame_loop
