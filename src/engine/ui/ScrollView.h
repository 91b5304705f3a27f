#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Rect.h"
#include "engine/ui/DragHandler.h"

namespace eng {

class RectTransform;

/// A viewport (this element's rectangle) onto a larger content element that pointers drag.
/// What lies below the view is clipped to the viewport, for drawing and for pointers alike.
/// Content is kept inside: it can be dragged no further than its edges.
class ScrollView : public Component, public DragHandler {
  TB_COMPONENT(ScrollView)
 public:
  Ref<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;
  float wheelStep = 100;  ///< layout units a notch of the mouse wheel scrolls

  /// 1 shows the top of the content, 0 its bottom.
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);
  /// 0 shows the left edge of the content, 1 its right edge.
  float HorizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float position);
  /// Pulls content that has slid past its edges back in; the UI calls it every frame.
  void KeepContentInside();
  /// Scrolls the least distance that brings a rectangle (layout units) into the view.
  void Reveal(const Rect& target);

  /// Scrolls by turns of the mouse wheel: up shows what lies above, right what lies to the right.
  void Scroll(Vec2 notches);

  void OnDrag(int pointerId, Vec2 position, Vec2 delta) override;
  void Reflect(Fields& f) override;

 private:
  /// Moves the content by a distance in layout units.
  void MoveContent(Vec2 layoutDelta);
  struct Extent;
  Extent Measure() const;
};

}  // namespace eng
