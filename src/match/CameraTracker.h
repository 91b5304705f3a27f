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
/// the camera) towards their middle, lowered by yMinus. The boss fight switches to a fixed view
/// of the arena.
class CameraTracker : public eng::Component {
  TB_COMPONENT(CameraTracker)
 public:
  /// Objects kept in view; removed objects drop out at the next physics step.
  std::vector<eng::Ref<eng::GameObject>> objectsToTrack;
  eng::Ref<eng::GameObject> cameraGameObject;  ///< carries the camera whose size is set; Start requires it
  eng::Ref<eng::BoxCollider2D> leftWall;       ///< the walls only cap the size (useMaxSize)
  eng::Ref<eng::BoxCollider2D> rightWall;
  float border = 5;          ///< horizontal margin on each side, m
  float verticalBorder = 2;  ///< vertical margin, m
  float minWidth = 10;       ///< smallest horizontal span considered, m
  /// Easing time, s: each physics step covers step / lerpTime of the way (all of it once the
  /// step is longer).
  float lerpTime = 0.05f;
  /// How far the view sits below the tracked objects' middle, in camera sizes (half the
  /// visible height). The size target grows by the same amount so they stay in view;
  /// below 1 the size settles, at 1 or more it grows every step until the wall cap (useMaxSize)
  /// stops it, so scenes set a value below 1.
  float yMinus = 2;
  float eclipseMapSize = 25;   ///< half-width of the arena in the boss framing, m
  float eclipseY = 10;         ///< camera height in the boss framing, m
  bool eclipseCamera = false;  ///< the boss framing: a fixed view of the whole arena
  bool useMaxSize = false;     ///< cap the size by the walls (from the end of the fight)

  void Start() override;
  void FixedUpdate() override;
  void Reflect(eng::Fields& f) override;

  /// The largest size that the walls allow for the current extents (useMaxSize); no cap (the
  /// largest float) without the camera or both walls.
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
