#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/platform/LayoutSpace.h"
#include "engine/platform/internal/WindowShape.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

class Input;
struct EngineOptions;

/// The game window and its SDL renderer, or an offscreen surface when asked for (or when no
/// window can be opened). Where screenshots are wanted, every frame is drawn into a frame texture
/// first, so it can be read back at any time after the frame; otherwise straight into the window,
/// which spares a full-screen copy per frame. The window can be resized (the 1920x1080
/// layout stays whole, with black bars beside or above it); F11 and Alt+Enter switch full
/// screen. Game pads arrive as keys (see Gamepads), with an offscreen surface too.
class SdlWindow {
 public:
  explicit SdlWindow(const EngineOptions& options);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  /// Turns pending window and game pad events into input; false once the window was closed.
  bool PumpEvents(Input& input);
  /// A window was wanted and could not be opened (the run ends at once).
  bool OpenFailed() const;
  /// The picture the desktop shows for the window; the caller keeps the surface.
  void SetIcon(SDL_Surface* icon);
  bool Minimised() const;
  /// The shape once after it changed (a resize, a switch of full screen), else nothing.
  std::optional<WindowShape> TakeShapeChange();
  /// Size of the drawing output in pixels.
  Vec2 OutputSize() const;
  /// Where the 1920x1080 layout lies in the output.
  LayoutSpace Layout() const;

  /// Takes in the output's size for the frame about to be laid out.
  void ReadOutputSize();
  /// Directs drawing into the frame texture, sized to the current output.
  void BeginFrame();
  /// Shows the finished frame.
  void Present();
  /// Seconds spent so far inside SDL's present, which may wait for the display or the GL driver.
  double SecondsInPresent() const;
  /// Leaves the shown frame on screen in place of one that would look the same. With no
  /// present to wait for vsync, the next frame's turn is then the pacer's.
  void KeepShownFrame();
  /// True once after the window lost what it showed (uncovered, restored, resized, a lost
  /// renderer), so the next frame must be drawn whatever it shows.
  bool TakeShownFrameLost();
  /// Where presents do not wait for vsync (or the window is minimised), waits for the next
  /// frame's turn at the target frame rate. Kept out of Present, so that a frame's time is the
  /// work it took.
  void WaitForFrameTurn();
  /// Writes the last finished frame as a PNG; false with a message on failure.
  bool SaveScreenshot(const std::string& file, std::string* error);

  /// Full screen (at the desktop's size) or a window, as F11 switches it; nothing for an
  /// offscreen surface.
  void SetFullscreen(bool fullscreen);
  bool Fullscreen() const;

  /// For the drawing classes of the engine.
  SDL_Renderer* NativeRenderer() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
