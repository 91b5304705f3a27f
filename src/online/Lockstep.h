#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "online/OnlineMessage.h"

/// Both sides' buttons for every frame of an online fight. Each peer schedules its own buttons
/// `delay` frames ahead and hears the other's; a frame may run only when both are known, so
/// both peers run the same frames with the same input and never guess.
class Lockstep {
 public:
  /// Frames kept either side of the next one; a peer is never further ahead than the delay.
  static constexpr std::size_t WINDOW = 64;

  /// localSide 0 for the host (player 1), 1 for the joiner; delay in frames, 1 or more.
  Lockstep(int localSide, int delay);

  /// The local buttons for the frame `delay` ahead of the next one, once per frame; again for
  /// the same frame does nothing.
  void Schedule(std::uint8_t buttons);
  /// The peer's buttons from a packet; frames already run or too far ahead are dropped.
  void Heard(const online::Inputs& inputs);
  /// Both sides' buttons for the next frame are known.
  bool Ready() const;
  /// The next frame's buttons of player 1 and player 2; the frame counts as run. Only when Ready.
  std::array<std::uint8_t, 2> Advance();
  /// The local buttons of the last frames scheduled, for the next packet.
  online::Inputs Outgoing() const;

  /// The frame that runs next, counted from 0.
  std::uint32_t NextFrame() const { return next_; }
  int Delay() const { return delay_; }

 private:
  struct Slot {
    std::uint32_t frame = UINT32_MAX;  // the frame this slot holds, UINT32_MAX: none
    std::uint8_t buttons = 0;
  };
  static std::size_t SlotOf(std::uint32_t frame) { return frame % WINDOW; }
  bool Known(int side, std::uint32_t frame) const;
  void Store(int side, std::uint32_t frame, std::uint8_t buttons);

  int local_;
  int delay_;
  std::uint32_t next_ = 0;
  std::uint32_t scheduled_ = 0;  // local frames scheduled: 0 .. scheduled_ - 1
  std::array<std::array<Slot, WINDOW>, 2> slots_{};
};
