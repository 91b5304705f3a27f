/*
 * Eases the camera's size and its own object's position each physics step so that the tracked
 * objects stay in view. FixedUpdate drops dead references first, because measuring dereferences
 * each entry, then stores the extents that GetMaxOrthoSize reads as well. Resize comes before
 * Relocate, whose height depends on the size just set.
 */
#include "match/CameraTracker.h"

#include <algorithm>
#include <limits>

#include "engine/core/Check.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"

TB_REGISTER_COMPONENT(CameraTracker);

void CameraTracker::Start() {
  if (cameraGameObject) c = cameraGameObject->GetComponent<eng::Camera>();
  if (!TB_CHECK(c, "CameraTracker on \"" + gameObject().name + "\": cameraGameObject carries no Camera"))
    SetEnabled(false);
}

void CameraTracker::FixedUpdate() {
  if (Unseen(Hook::fixedUpdate)) return;
  // A 0.02 s step with lerpTime 0.05 gives 0.4: 40% of the remaining gap closes in that step.
  float t = eng::Time::DeltaTime() / lerpTime;
  DropRemovedObjects();
  extents_ = TrackedExtents();
  Resize(t, extents_);
  Relocate(t, extents_);
}

void CameraTracker::DropRemovedObjects() {
  std::erase_if(objectsToTrack, [](const eng::Ref<eng::GameObject>& o) { return !o; });
}

CameraTracker::Extents CameraTracker::TrackedExtents() const {
  constexpr float LARGEST = std::numeric_limits<float>::max();
  // Inverted limits, so the first object replaces all four. With nothing tracked they stay
  // inverted: the spans come out negative, minWidth decides the size, and the sums cancel to a
  // middle of 0.
  Extents e{LARGEST, -LARGEST, LARGEST, -LARGEST};
  for (const auto& object : objectsToTrack) {
    eng::Vec3 p = object->transform().Position();
    e.minX = std::min(e.minX, p.x);
    e.maxX = std::max(e.maxX, p.x);
    e.minY = std::min(e.minY, p.y);
    e.maxY = std::max(e.maxY, p.y);
  }
  return e;
}

// The size is half the visible height, so the width shown is 2 * size * aspect. A span of 10 with
// border 5 at aspect 2 needs 20 / 4 = 5.
float CameraTracker::SizeForWidth(float width) const { return (width + 2 * border) / (2 * c->Aspect()); }

void CameraTracker::Resize(float t, const Extents& e) {
  float size = c->orthographicSize;
  float widthSize, heightSize;
  if (eclipseCamera) {
    widthSize = SizeForWidth(2 * eclipseMapSize);
    heightSize = (eclipseY + 2 * verticalBorder) * 0.5f;
  } else {
    widthSize = SizeForWidth(std::max(e.maxX - e.minX, minWidth));
    heightSize = (e.maxY - e.minY + 2 * verticalBorder) * 0.5f;
  }
  // Feeds the current size back in: with yMinus 0.5 and heightSize 6 it settles at 12, since 6 +
  // 0.5 * 12 = 12.
  float target = std::max(widthSize, heightSize + yMinus * size);
  if (useMaxSize) target = std::min(target, GetMaxOrthoSize());
  c->orthographicSize = eng::Lerp(size, target, t);
}

void CameraTracker::Relocate(float t, const Extents& e) {
  float size = c->orthographicSize;
  eng::Vec2 target{0, eclipseY};
  // Before yMinus lowers it, the view's bottom edge stays at least verticalBorder above y 0. Size
  // 8, border 2 and a middle of 4 give max(10, 4) = 10; yMinus 0.5 then takes off 4, leaving 6.
  if (!eclipseCamera)
    target = {(e.minX + e.maxX) * 0.5f, std::max(size + verticalBorder, (e.maxY + e.minY) * 0.5f) - yMinus * size};
  eng::Vec3 p = transform().Position();
  eng::Vec2 eased = eng::Lerp(p.XY(), target, t);
  transform().SetPosition({eased.x, eased.y, p.z});
}

float CameraTracker::GetMaxOrthoSize() const {
  if (!c || !leftWall || !rightWall) return std::numeric_limits<float>::max();
  const Extents& e = extents_;
  float toRight = rightWall->transform().Position().x + rightWall->size.x - e.minX;
  float fromLeft = e.maxX - leftWall->transform().Position().x + leftWall->size.x;
  // The far wall sets the cap: the view may widen until it reaches the wall away from the fighters.
  return std::max(SizeForWidth(std::max(toRight, minWidth)), SizeForWidth(std::max(fromLeft, minWidth)));
}

void CameraTracker::Reflect(eng::Fields& f) {
  f("objectsToTrack", objectsToTrack);
  f("cameraGameObject", cameraGameObject);
  f("leftWall", leftWall);
  f("rightWall", rightWall);
  f("border", border).Unit("m").AtLeast(0);
  f("verticalBorder", verticalBorder).Unit("m").AtLeast(0);
  f("minWidth", minWidth).Unit("m").AtLeast(0);
  f("lerpTime", lerpTime).Unit("s").AtLeast(0);
  f("yMinus", yMinus).Unit("camera sizes").Range(-10, 10);
  f("eclipseMapSize", eclipseMapSize).Unit("m").AtLeast(0);
  f("eclipseY", eclipseY).Unit("m").Range(-eng::WORLD_EXTENT, eng::WORLD_EXTENT);
  f("eclipseCamera", eclipseCamera);
  f("useMaxSize", useMaxSize);
}
