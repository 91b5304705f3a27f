#include "engine/render/Camera.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"

namespace eng {

TB_REGISTER_COMPONENT(Camera);

namespace {
constexpr float SMALLEST_SIZE = 1e-4f;
}

Camera* Camera::Main() { return MainIn(Engine::Current().scene()); }

Camera* Camera::MainIn(const Scene& scene) {
  for (Camera* camera : scene.FindObjectsOfType<Camera>())
    if (camera->Enabled()) return camera;
  return nullptr;
}

Affine2 Camera::WorldToScreenMatrix() const {
  float unit = LayoutSpace::HEIGHT * 0.5f / std::max(orthographicSize, SMALLEST_SIZE);
  Affine2 view{unit, 0, 0, -unit, LayoutSpace::WIDTH * 0.5f, LayoutSpace::HEIGHT * 0.5f};  // y up to y down
  const Transform& t = transform();
  return view * Affine2::FromTRS(t.Position().XY(), t.Rotation(), {1, 1}).Inverse();
}

void Camera::Reflect(Fields& f) {
  f("orthographicSize", orthographicSize);
  f("backgroundColor", backgroundColor);
}

}  // namespace eng
