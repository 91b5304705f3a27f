/*
 * Keeps a ring of button slots for each side and measures everything from the next frame to run.
 * For each frame the caller schedules the local buttons, sends Outgoing, passes received packets
 * to Heard, and calls Advance once Ready is true.
 */
#include "online/Lockstep.h"

#include <algorithm>

Lockstep::Lockstep(int localSide, int delay) : local_(localSide), delay_(std::max(delay, 1)) {
  // Nobody can have pressed anything before the delay has passed once.
  for (std::uint32_t frame = 0; frame < static_cast<std::uint32_t>(delay_); ++frame) {
    Store(0, frame, 0);
    Store(1, frame, 0);
  }
  scheduled_ = static_cast<std::uint32_t>(delay_);
}

// Frames 64 apart share a slot: frame 70 replaces frame 6 in slot 6, so the stored number must
// match too.
bool Lockstep::Known(int side, std::uint32_t frame) const { return slots_[side][SlotOf(frame)].frame == frame; }

void Lockstep::Store(int side, std::uint32_t frame, std::uint8_t buttons) {
  slots_[side][SlotOf(frame)] = {frame, buttons};
}

void Lockstep::Schedule(std::uint8_t buttons) {
  const std::uint32_t frame = next_ + static_cast<std::uint32_t>(delay_);
  // With next_ 10 and delay 3 the first call fills frame 13 and sets scheduled_ to 14; a second
  // call before Advance stops here.
  if (scheduled_ > frame) return;
  Store(local_, frame, buttons);
  scheduled_ = frame + 1;
}

void Lockstep::Heard(const online::Inputs& inputs) {
  const int peer = 1 - local_;
  for (std::size_t i = 0; i < inputs.buttons.size(); ++i) {
    // Summed in 64 bits so that a firstFrame near the 32-bit limit cannot wrap into the window.
    const std::uint64_t frame = std::uint64_t{inputs.firstFrame} + i;
    // A slot still waiting to run is written once; a later copy of it must say the same.
    if (frame < next_ || frame >= std::uint64_t{next_} + WINDOW) continue;
    const auto f = static_cast<std::uint32_t>(frame);
    if (!Known(peer, f)) Store(peer, f, inputs.buttons[i]);
  }
}

bool Lockstep::Ready() const { return Known(0, next_) && Known(1, next_); }

std::array<std::uint8_t, 2> Lockstep::Advance() {
  std::array<std::uint8_t, 2> buttons{slots_[0][SlotOf(next_)].buttons, slots_[1][SlotOf(next_)].buttons};
  ++next_;
  return buttons;
}

online::Inputs Lockstep::Outgoing() const {
  const std::uint32_t count = std::min<std::uint32_t>(scheduled_, online::REPEATED_FRAMES);
  online::Inputs inputs;
  inputs.firstFrame = scheduled_ - count;
  for (std::uint32_t frame = inputs.firstFrame; frame < scheduled_; ++frame)
    inputs.buttons.push_back(Known(local_, frame) ? slots_[local_][SlotOf(frame)].buttons : 0);
  return inputs;
}
