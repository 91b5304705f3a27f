#pragma once
#include <string>

#include "engine/core/AssetRefs.h"
#include "engine/render/TextAlignment.h"
#include "engine/ui/Graphic.h"

namespace eng {

/// A label drawn with a font from assets/fonts. Sizes are layout units; the text is rendered
/// at the window's pixel size so it stays sharp. Texts do not catch pointers unless asked to.
class Text : public Graphic {
  TB_COMPONENT(Text)
 public:
  Text() { raycastTarget = false; }

  std::string text;
  FontRef font{"Lato-Bold.ttf"};
  float fontSize = 40;
  HorizontalAlignment horizontalAlignment = HorizontalAlignment::left;
  VerticalAlignment verticalAlignment = VerticalAlignment::top;
  bool wordWrap = true;      // break lines at the rectangle's width ("\n" always breaks)
  bool shrinkToFit = false;  // an unwrapped line wider than the rectangle is drawn smaller to fit
  float outlineWidth = 0;    // layout units; 0: no outline
  Color outlineColor{0, 0, 0, 1};

  void Draw(Painter& painter, const Affine2& toPixels, const Rect& rect) override;
  /// Where the glyphs went at the last drawing, in the element's own coordinates (layout
  /// units); zero size when nothing was drawn. Lets a layout check see a line that spills
  /// out of its rectangle.
  const Rect& DrawnBox() const { return drawnBox_; }
  /// Bindable from data, e.g. a button that changes a label.
  void SetText(const std::string& newText) { text = newText; }
  void Reflect(Fields& f) override;

 private:
  Rect drawnBox_;
};

}  // namespace eng
