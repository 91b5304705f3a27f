#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/AssetRefs.h"

namespace eng {

class SpriteRenderer;

/// Looping sprite animations: the frame shown at a time into the loop and the loop's length.
namespace frame_loop {

/// Seconds one pass of count frames lasts; 0 when there is nothing to play.
float Length(float frameRate, std::size_t count);
/// The frame for a time into the loop, at most the last one.
std::size_t FrameAt(float timer, float frameRate, std::size_t count);
/// Wraps the timer back into the loop (several passes after a very long frame).
void Wrap(float& timer, float length);
/// One frame of a loop: shows the frame for the time before the advance, then advances by the
/// frame's game time and wraps.
void Play(float& timer, float frameRate, float length, const std::vector<SpriteRef>& frames, SpriteRenderer* renderer);

}  // namespace frame_loop

}  // namespace eng
