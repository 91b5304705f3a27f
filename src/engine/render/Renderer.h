#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Content;
class Input;
class Painter;
class PhysicsWorld;
class Scene;
class SdlWindow;
class SpriteRenderer;
struct EngineOptions;

/// Draws a frame: the main camera's background, every sprite in sorting order (bodies at their
/// poses interpolated between physics steps) and the particles; whoever runs the frame draws
/// the UI over them before the frame is presented.
class Renderer {
 public:
  Renderer(const EngineOptions& options, const Content& content);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Window events into input; false once the window was closed.
  bool PumpEvents(Input& input);
  /// A window was wanted and could not be opened: the run ends at once.
  bool WindowFailed() const;
  /// Starts a frame with the world. alpha: how far the physics is between its last step and
  /// the next (0..1).
  void DrawWorld(Scene& scene, PhysicsWorld& physics, float alpha);
  /// Draws over the world of the frame begun by DrawWorld.
  Painter& Overlay() { return *painter_; }
  /// Sends the frame to the window.
  void Present();
  /// Writes the last frame as a PNG; false with a message on failure.
  bool SaveScreenshot(const std::string& file, std::string* error);

  /// Frames sent to the window so far: one that would look the same as the shown one is not.
  int64_t FramesShown() const;
  /// Seconds spent so far waiting inside the window's present (see SdlWindow).
  double SecondsInPresent() const;

  SdlWindow& Window() { return *window_; }

 private:
  void SetWindowIcon();
  void DrawSprites(const Scene& scene, const PhysicsWorld& physics, float alpha, const Affine2& worldToPixels);
  void DrawParticles(const Scene& scene, const PhysicsWorld& physics, float alpha, const Affine2& worldToPixels);

  const Content& content_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<Painter> painter_;
  struct Sorted {
    int order;
    size_t index;  // creation order among the drawn
    const SpriteRenderer* sprite;
    std::array<Vec2, 4> corners;  // in output pixels, as the painter takes them
  };
  std::vector<Sorted> sorted_;  // reused by every frame
};

}  // namespace eng
