#pragma once
#include "engine/core/Math.h"

namespace eng {

/// Dragging for a UI element (sliders, scroll views). A drag starts once a held pointer has
/// moved a few layout units; when the dragged element is not the pressed one, the pressed one
/// gets its pointer-up at once and no click (a drag through a list is not a tap on a row).
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(int /*pointerId*/, Vec2 /*position*/) {}
  /// delta: movement since the last call, layout units.
  virtual void OnDrag(int /*pointerId*/, Vec2 /*position*/, Vec2 /*delta*/) {}
  virtual void OnEndDrag(int /*pointerId*/, Vec2 /*position*/) {}
};

}  // namespace eng
