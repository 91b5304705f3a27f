/*
 * Reads the window shape and renderer name from Prefs, checks them on the way out, and stores and
 * flushes new ones.
 */
#include "engine/platform/internal/WindowSettings.h"

#include <algorithm>
#include "engine/core/EngineOptions.h"

#include "engine/prefs/Prefs.h"

namespace eng {

WindowShape WindowSettings::Recall(const Prefs& prefs, const WindowShape& fallback) {
  WindowShape shape = fallback;
  int width = prefs.GetInt(WIDTH_KEY, fallback.width), height = prefs.GetInt(HEIGHT_KEY, fallback.height);
  // Both sides are taken or neither: a stored 200x900 keeps the fallback's size, because 200 is
  // below MIN_WIDTH.
  if (width >= MIN_WIDTH && height >= MIN_HEIGHT && width <= MAX_SIDE && height <= MAX_SIDE) {
    shape.width = width;
    shape.height = height;
  }
  shape.fullscreen = prefs.GetInt(FULLSCREEN_KEY, fallback.fullscreen ? 1 : 0) != 0;
  return shape;
}

std::string WindowSettings::Renderer(Prefs& prefs, const std::string& chosen) {
  if (chosen.empty()) {
    std::string kept = prefs.GetString(RENDERER_KEY);
    return EngineOptions::IsRenderer(kept) ? kept : "";
  }
  prefs.SetString(RENDERER_KEY, chosen);
  prefs.Flush();
  return chosen;
}

WindowShape WindowSettings::FitInto(const WindowShape& shape, int displayWidth, int displayHeight) {
  WindowShape fitted = shape;
  // Each side is cut on its own, so a 1920x1080 shape becomes 1366x768 on a 1366x768 display. A
  // display side below the minimum, such as 0, is ignored.
  if (displayWidth >= MIN_WIDTH) fitted.width = std::min(shape.width, displayWidth);
  if (displayHeight >= MIN_HEIGHT) fitted.height = std::min(shape.height, displayHeight);
  return fitted;
}

void WindowSettings::Remember(Prefs& prefs, const WindowShape& shape) {
  prefs.SetInt(WIDTH_KEY, shape.width);
  prefs.SetInt(HEIGHT_KEY, shape.height);
  prefs.SetInt(FULLSCREEN_KEY, shape.fullscreen ? 1 : 0);
  prefs.Flush();
}

}  // namespace eng
