#pragma once

namespace eng {

/// Asked before every frame whether it may run (online fights run a frame only when both
/// players' input for it is known). A held frame runs nothing: the window is still served and
/// the picture stays.
class FrameGate {
 public:
  virtual ~FrameGate() = default;
  /// True lets the frame run; it may feed the scene's input and set the frame's length first.
  virtual bool Admit() = 0;
};

}  // namespace eng
