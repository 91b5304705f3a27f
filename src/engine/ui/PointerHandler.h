#pragma once
#include "engine/core/Math.h"

namespace eng {

/// Pointer events for a UI element, per pointer: the mouse is id 0, each touch finger has its
/// own id from 1. Positions are layout units. Any component may implement this alongside
/// Component; the UI sends the events to the handlers on the element that was hit (or its
/// nearest ancestor that has one). The up goes to the element that got the down, wherever the
/// pointer is then; the click follows only when the pointer is released over that same element.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(int /*pointerId*/, Vec2 /*position*/) {}
  virtual void OnPointerUp(int /*pointerId*/, Vec2 /*position*/) {}
  virtual void OnPointerClick(int /*pointerId*/, Vec2 /*position*/) {}
};

}  // namespace eng
