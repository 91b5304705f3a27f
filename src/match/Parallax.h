#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

/// Keeps a background layer in step with the camera along one axis (0: x, 1: y): after every
/// frame its coordinate is the camera's times parallaxAmount plus where the layer first stood.
template <int Axis>
class AxisParallax : public eng::Component {
 public:
  /// Share of the camera's movement the layer follows, factor: 0 stays put in the world, 1 moves
  /// with the camera.
  float parallaxAmount = 0;
  eng::Ref<eng::GameObject> activeCamera;  ///< empty: the match camera's object

  void Start() override;
  void LateUpdate() override;

 protected:
  void ReflectAxis(eng::Fields& f, const char* originalName);

 private:
  float original = 0;
};

/// Moves a background layer sideways by a fraction of the camera's movement.
class Parallax : public AxisParallax<0> {
  TB_COMPONENT(Parallax)
 public:
  void Reflect(eng::Fields& f) override { ReflectAxis(f, "originalX"); }
};
