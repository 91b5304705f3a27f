#include "engine/render/FrameLoop.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace eng::frame_loop {

float Length(float frameRate, std::size_t count) {
  return frameRate > 0 ? (1 / frameRate) * static_cast<float>(count) : 0;
}

std::size_t FrameAt(float timer, float frameRate, std::size_t count) {
  if (count == 0 || frameRate <= 0) return 0;
  float index = timer / (1 / frameRate);
  return std::min(static_cast<std::size_t>(std::max(index, 0.0f)), count - 1);
}

void Wrap(float& timer, float length) {
  if (length <= 0) return;
  while (timer >= length) timer -= length;
}

void Play(float& timer, float frameRate, float length, const std::vector<SpriteRef>& frames, SpriteRenderer* renderer) {
  if (frames.empty()) return;
  if (renderer) renderer->sprite = frames[FrameAt(timer, frameRate, frames.size())];
  timer += Time::DeltaTime();
  Wrap(timer, length);
}

}  // namespace eng::frame_loop
