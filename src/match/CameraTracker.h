#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class BoxCollider2D;
class Camera;
class GameObject;
}  // namespace eng

/// Keeps every tracked object in view: each physics step it eases the camera's size towards
/// the smallest one that shows them all with a margin, and eases its own object (which carries
/// the camera) towards their middle. The boss fight switches to a fixed view of the arena.
class CameraTracker : public eng::Component {
  TB_COMPONENT(CameraTracker)
 public:
  /// Objects kept in view; removed objects drop out at the next physics step.
  std::vector<eng::Ref<eng::GameObject>> objectsToTrack;
  eng::Ref<eng::GameObject> cameraGameObject;  // carries the camera whose size is set
  eng::Ref<eng::BoxCollider2D> leftWall;       // the walls only cap the size (useMaxSize)
  eng::Ref<eng::BoxCollider2D> rightWall;
  float border = 5;          // horizontal margin on each side, world units
  float verticalBorder = 2;  // vertical margin, world units
  float minWidth = 10;       // smallest horizontal span considered, world units
  float lerpTime = 0.05f;    // easing time constant, seconds
  float yMinus = 2;          // fraction of the size the view sits below the middle; keep it below 1
  float eclipseMapSize = 25; // half-width of the arena in the boss framing
  float eclipseY = 10;       // camera height in the boss framing
  bool eclipseCamera = false;
  bool useMaxSize = false;

  void Start() override;
  void FixedUpdate() override;
  void Reflect(eng::Fields& f) override;

  /// The largest size that the walls allow for the current extents (useMaxSize).
  float GetMaxOrthoSize() const;

 private:
  struct Extents {
    float minX, maxX, minY, maxY;
  };
  void DropRemovedObjects();
  Extents TrackedExtents() const;
  void Resize(float t, const Extents& e);
  void Relocate(float t, const Extents& e);
  /// Size needed to show a horizontal span with the border on both sides.
  float SizeForWidth(float width) const;

  eng::Ref<eng::Camera> c;
  Extents extents_{};
};
