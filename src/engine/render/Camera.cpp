/*
 * Picks the camera a scene is viewed through and builds the matrix from world units to layout
 * units. The matrix is computed on each call from the current transform and size, so nothing needs
 * refreshing after a move.
 */
#include "engine/render/Camera.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"

namespace eng {

TB_REGISTER_COMPONENT(Camera);

namespace {
constexpr float SMALLEST_SIZE = 1e-4f;
}

Camera* Camera::Main() { return MainIn(Service<Scene>::Get()); }

// Asked several times a frame: walks the cameras without building a list.
Camera* Camera::MainIn(const Scene& scene) {
  Camera* main = nullptr;
  scene.ForEachObjectOfType<Camera>([&main](Camera* camera) {
    if (!main && camera->Enabled()) main = camera;
  });
  return main;
}

Affine2 Camera::WorldToScreenMatrix() const {
  // Layout units per world unit: size 5 gives 540 / 5 = 108. The floor keeps a zero or negative
  // size from dividing by zero or flipping the view.
  float unit = LayoutSpace::HEIGHT * 0.5f / std::max(orthographicSize, SMALLEST_SIZE);
  Affine2 view{unit, 0, 0, -unit, LayoutSpace::WIDTH * 0.5f, LayoutSpace::HEIGHT * 0.5f};  // y up to y down
  const Transform& t = transform();
  // Scale is fixed at 1, so scaling the camera's object does not zoom.
  return view * Affine2::FromTRS(t.Position().XY(), t.Rotation(), {1, 1}).Inverse();
}

void Camera::Reflect(Fields& f) {
  f("orthographicSize", orthographicSize);
  f("backgroundColor", backgroundColor);
}

}  // namespace eng
