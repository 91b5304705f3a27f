#pragma once
#include <string>

#include "engine/platform/internal/WindowShape.h"

namespace eng {

class Prefs;

/// The window's size and full-screen state, kept in the settings so the next start opens the
/// window the player left.
class WindowSettings {
 public:
  static constexpr const char* WIDTH_KEY = "windowWidth";
  static constexpr const char* HEIGHT_KEY = "windowHeight";
  static constexpr const char* FULLSCREEN_KEY = "fullscreen";
  static constexpr const char* RENDERER_KEY = "renderer";
  /// The smallest window; smaller remembered sizes are not restored (a broken setting must not
  /// hide the game).
  static constexpr int MIN_WIDTH = 320;
  static constexpr int MIN_HEIGHT = 180;
  /// SDL opens no window wider or taller than this; larger remembered sizes are not restored.
  static constexpr int MAX_SIDE = 16384;

  /// The remembered shape, or the fallback's parts that were never stored.
  static WindowShape Recall(const Prefs& prefs, const WindowShape& fallback);
  /// The shape made to fit within the largest display (width and height in pixels).
  static WindowShape FitInto(const WindowShape& shape, int displayWidth, int displayHeight);
  /// Stores the shape and flushes it.
  static void Remember(Prefs& prefs, const WindowShape& shape);
  /// The renderer chosen now, kept for the next start; with none chosen, the one kept before
  /// (an unknown one is none).
  static std::string Renderer(Prefs& prefs, const std::string& chosen);
};

}  // namespace eng
