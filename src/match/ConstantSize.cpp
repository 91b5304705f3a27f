/*
 * Scales the object in proportion to the camera's orthographic size, so it looks equally large at
 * any zoom. Start records the reference scale and zoom, and LateUpdate retries the capture as long
 * as no positive zoom is recorded.
 */
#include "match/ConstantSize.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

TB_REGISTER_COMPONENT(ConstantSize);

void ConstantSize::Start() { CaptureOriginals(); }

void ConstantSize::LateUpdate() {
  if (Unseen(Hook::lateUpdate)) return;
  if (originalZoom <= 0) {
    CaptureOriginals();
    return;
  }
  if (!activeCamera) return;
  // Multiplies the recorded scale, not the current one, so factors do not pile up: captured at
  // zoom 5, a size of 10 doubles it.
  transform().SetLocalScale(originalScale * (activeCamera->orthographicSize / originalZoom));
}

void ConstantSize::CaptureOriginals() {
  if (!activeCamera) activeCamera = eng::Camera::Main();
  if (!activeCamera) return;
  originalScale = transform().LocalScale();
  originalZoom = activeCamera->orthographicSize;
}

void ConstantSize::Reflect(eng::Fields& f) {
  f("activeCamera", activeCamera);
  f.State("originalZoom", originalZoom);
  f.State("originalScale", originalScale);
}
