/*
 * Shifts a layer along one axis from the camera's absolute position, so nothing accumulates and
 * skipped frames cause no drift. Start must have stored the layer's own coordinate first.
 */
#include "match/Parallax.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

TB_REGISTER_COMPONENT(Parallax);

namespace {

float& Coordinate(eng::Vec3& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

template <int Axis>
void AxisParallax<Axis>::Start() {
  eng::Vec3 position = transform().Position();
  original = Coordinate(position, Axis);
}

template <int Axis>
void AxisParallax<Axis>::LateUpdate() {
  if (Unseen(Hook::lateUpdate)) return;
  if (!activeCamera)
    if (eng::Camera* camera = eng::Camera::Main()) activeCamera = &camera->gameObject();
  if (!activeCamera) return;
  eng::Vec3 cameraPosition = activeCamera->transform().Position();
  eng::Vec3 position = transform().Position();
  // With parallaxAmount 0.5, a start at 3 and the camera at 10, the layer lands at 10 * 0.5 + 3 =
  // 8.
  Coordinate(position, Axis) = Coordinate(cameraPosition, Axis) * parallaxAmount + original;
  transform().SetPosition(position);
}

template <int Axis>
void AxisParallax<Axis>::ReflectAxis(eng::Fields& f, const char* originalName) {
  f("parallaxAmount", parallaxAmount).Unit("factor").Range(-10, 10);
  f("activeCamera", activeCamera);
  f.State(originalName, original);
}

// The template bodies live here, so each axis in use needs its instantiation or it won't link.
template class AxisParallax<0>;
template class AxisParallax<1>;
