#pragma once
#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace eng {

/// Draws an SVG sprite centred on its object, 100 SVG pixels to the world unit.
/// Switching the component off hides the sprite.
class SpriteRenderer : public Component {
  TB_COMPONENT(SpriteRenderer)
 public:
  SpriteRef sprite;
  Color color;  // tint, with alpha
  bool flipX = false;
  int sortingOrder = 0;  // higher draws later (on top); equal orders draw in creation order

  /// The sprite's size in world units before the object's scale; zero without a sprite.
  Vec2 Size() const;
  /// The sprite in the object's own frame, centred on its origin (y up).
  Rect LocalRect() const;
  /// The world-space box around the sprite under the object's current pose (x, y: lower-left).
  Rect Bounds() const;

  void Reflect(Fields& f) override;
};

}  // namespace eng
