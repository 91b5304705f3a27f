#pragma once
#include "engine/core/AssetRefs.h"
#include "engine/ui/Graphic.h"

namespace eng {

/// A sprite stretched over the element's rectangle, or a plain rectangle of its colour.
class Image : public Graphic {
  TB_COMPONENT(Image)
 public:
  SpriteRef sprite;
  bool preserveAspect = false;  // fit the sprite inside the rectangle, centred, keeping its shape

  /// Shown instead of `sprite` while set; buttons and switches swap their looks through it.
  void SetOverrideSprite(const SpriteRef& shown) { overrideSprite_ = shown; }
  const SpriteRef& ShownSprite() const { return overrideSprite_.Empty() ? sprite : overrideSprite_; }

  void Draw(Painter& painter, const Affine2& toPixels, const Rect& rect) override;
  void Reflect(Fields& f) override;

 private:
  SpriteRef overrideSprite_;
};

}  // namespace eng
