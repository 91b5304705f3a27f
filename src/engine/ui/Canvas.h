#pragma once
#include "engine/core/Component.h"

namespace eng {

class GameObject;

/// The root of a screen-space UI tree: its objects are laid out in the 1920x1080 layout,
/// which is fitted into the window keeping 16:9. Canvases draw in sortingOrder (then creation
/// order), later ones on top. Switching a canvas off hides its tree and stops its input.
class Canvas : public Component {
  TB_COMPONENT(Canvas)
 public:
  int sortingOrder = 0;

  /// True for an object that carries a canvas with no canvas above it.
  static bool IsRoot(const GameObject& object);

  void Reflect(Fields& f) override;
};

}  // namespace eng
