#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace eng {

class GameObject;

/// Places a UI element inside its parent's rectangle (or the canvas). Layout units, origin at
/// the top-left, y down: anchor (0, 0) is the parent's top-left corner, (1, 1) its bottom-right.
/// Rotation and scale come from the object's transform and act about the pivot.
class RectTransform : public Component {
  TB_COMPONENT(RectTransform)
 public:
  /// An element's frame: its rectangle in its own coordinates (origin at the pivot) and the
  /// matrix from those coordinates to the canvas.
  struct Frame {
    Affine2 toLayout;
    Rect rect;
  };

  Vec2 anchorMin{0.5f, 0.5f};  // corner of the anchor box, as fractions of the parent rectangle
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};    // as fractions of this rectangle, (0, 0) its top-left
  Vec2 anchoredPosition;     // the pivot's offset from its point in the anchor box
  Vec2 sizeDelta{100, 100};  // size beyond the anchor box; the size itself when the anchors meet

  /// The object's local scale, shared with its transform (bars shrink x as their fill).
  Vec2 Scale() const;
  void SetScale(Vec2 scale);

  /// This element's frame inside its parent's.
  Frame FrameIn(const Frame& parent) const;
  /// The frame as laid out now, computed from the canvas down.
  Frame CurrentFrame() const { return FrameOf(gameObject()); }
  /// The box around the element in layout units.
  Rect LayoutRect() const;
  /// A layout point in this element's own coordinates.
  Vec2 LayoutToLocal(Vec2 layoutPoint) const { return CurrentFrame().toLayout.Inverse().Apply(layoutPoint); }

  /// The frame of any object of a canvas tree; an object without a RectTransform shares its parent's.
  static Frame FrameOf(const GameObject& object);
  /// What a root canvas covers: the whole 1920x1080 layout.
  static Frame CanvasFrame();

  void Reflect(Fields& f) override;
};

}  // namespace eng
