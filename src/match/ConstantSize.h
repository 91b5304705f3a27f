#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Camera;
}

/// Keeps an object the same size on screen however far the camera zooms out.
class ConstantSize : public eng::Component {
  TB_COMPONENT(ConstantSize)
 public:
  eng::Ref<eng::Camera> activeCamera;  // empty: the match camera

  void Start() override;
  void LateUpdate() override;
  void Reflect(eng::Fields& f) override;

 private:
  /// Remembers the scale and zoom the object was laid out at, once there is a camera.
  void CaptureOriginals();

  float originalZoom = 0;
  eng::Vec3 originalScale;
};
