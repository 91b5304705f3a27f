#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/platform/LayoutSpace.h"

namespace eng {

class Scene;

/// An orthographic view of the world. The view fills the same 16:9 area as the layout, so
/// "screen" positions are layout units (1920x1080, origin top-left, y down) in every window.
class Camera : public Component {
  TB_COMPONENT(Camera)
 public:
  static constexpr float ASPECT = LayoutSpace::WIDTH / LayoutSpace::HEIGHT;

  float orthographicSize = 5;  // half the visible height, world units
  Color backgroundColor{0.18f, 0.2f, 0.26f, 1};

  /// The first enabled camera of the running scene in creation order, or null.
  static Camera* Main();
  static Camera* MainIn(const Scene& scene);

  /// Width over height of the view.
  float Aspect() const { return ASPECT; }
  /// World units to layout units.
  Affine2 WorldToScreenMatrix() const;
  Vec2 WorldToScreen(Vec2 world) const { return WorldToScreenMatrix().Apply(world); }

  void Reflect(Fields& f) override;
};

}  // namespace eng
