#pragma once

namespace eng {

/// The window's size in a window (kept while in full screen) and whether it fills the screen.
struct WindowShape {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
};

}  // namespace eng
