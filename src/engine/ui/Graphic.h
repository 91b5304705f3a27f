#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace eng {

class Painter;

/// Something a UI element shows: an image or a text. Graphics are what pointers hit.
class Graphic : public Component {
 public:
  Color color;
  bool raycastTarget = true;  // pointers hit it (and its element's handlers get the events)

  /// The colour with the tint of the button or switch that drives this graphic.
  Color ShownColor() const;
  void SetStateTint(Color tint) { stateTint_ = tint; }

  /// Draws into the element's rectangle; toPixels maps its coordinates to output pixels.
  virtual void Draw(Painter& painter, const Affine2& toPixels, const Rect& rect) = 0;

  void Reflect(Fields& f) override;

 private:
  Color stateTint_;
};

}  // namespace eng
