#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/LayoutSpace.h"

struct SDL_Renderer;

namespace eng {

class Input;
struct EngineOptions;

/// The game window and its SDL renderer, or an offscreen surface when asked for (or when no
/// window can be opened). Every frame is drawn into a frame texture first, so a screenshot
/// can be read back at any time after the frame.
class SdlWindow {
 public:
  explicit SdlWindow(const EngineOptions& options);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  /// Turns pending window events into input; false once the window was closed.
  bool PumpEvents(Input& input);
  /// Size of the drawing output in pixels.
  Vec2 OutputSize() const;
  /// Where the 1920x1080 layout lies in the output.
  LayoutSpace Layout() const;

  /// Directs drawing into the frame texture, sized to the current output.
  void BeginFrame();
  /// Shows the finished frame.
  void Present();
  /// Writes the last finished frame as a PNG; false with a message on failure.
  bool SaveScreenshot(const std::string& file, std::string* error);

  /// Full screen (at the desktop's size) or a window; nothing for an offscreen surface.
  void SetFullscreen(bool fullscreen);

  /// For the drawing classes of the engine.
  SDL_Renderer* NativeRenderer() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
