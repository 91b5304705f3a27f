/*
 * Draws a label from rasters made at the window's pixel size, whose measurements are divided by
 * the layout scale to place them in the rectangle. Draw settles the fill raster first, shrinking
 * it if asked, then aligns its box and paints the outline below the fill. One request is altered
 * along the way, so the final size must be set before the outline is fetched.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/render/internal/Painter.h"
#include "engine/render/internal/TextCache.h"

namespace eng {

TB_REGISTER_COMPONENT(Text);

namespace {

// With start 0, room 200 and size 80 the results are 0, 60 and 120. A size of 240 centred gives
// -20, so the text spills equally at both ends.
float AlignedStart(float start, float room, float size, int alignment) {
  // alignment: 0 at the start, 1 centred, 2 at the end
  return start + (room - size) * 0.5f * static_cast<float>(alignment);
}

/// Moves a quad so its first corner sits on a whole pixel, when it is upright, so text stays crisp.
Vec2 PixelSnap(const Affine2& toPixels, Vec2 firstCorner) {
  if (toPixels.b != 0 || toPixels.c != 0) return {};
  return Vec2{std::round(firstCorner.x), std::round(firstCorner.y)} - firstCorner;
}

Painter::Quad Shifted(Painter::Quad quad, Vec2 by) {
  for (Vec2& corner : quad) corner += by;
  return quad;
}

}  // namespace

void Text::Draw(Painter& painter, const Affine2& toPixels, const Rect& rect) {
  float scale = painter.Layout().Scale();
  // A fontSize of 40 at scale 0.5 asks for 20 pixels. The wrap width is held at 1 or more because
  // 0 stands for no wrapping.
  TextCache::Request request{font.file,
                             static_cast<int>(std::lround(fontSize * scale)),
                             0,
                             wordWrap ? std::max(1, static_cast<int>(std::floor(rect.width * scale))) : 0,
                             horizontalAlignment,
                             text};
  // Cleared before the early returns, so a failed lookup does not leave the previous drawing's box
  // behind.
  drawnBox_ = {};
  const TextCache::Raster* fill = painter.Texts().Get(request);
  if (!fill) return;
  const float roomPixels = rect.width * scale;
  if (shrinkToFit && !wordWrap && fill->width > roomPixels) {
    // Glyph widths grow in proportion to the size: one smaller raster fits.
    request.pixelSize = std::max(1, static_cast<int>(std::floor(request.pixelSize * roomPixels / fill->width)));
    fill = painter.Texts().Get(request);
    if (!fill) return;
  }
  Vec2 size{fill->width / scale, fill->height / scale};
  Rect box{AlignedStart(rect.x, rect.width, size.x, static_cast<int>(horizontalAlignment)),
           AlignedStart(rect.y, rect.height, size.y, static_cast<int>(verticalAlignment)), size.x, size.y};
  drawnBox_ = box;
  Painter::Quad quad = box.Corners(toPixels);
  // The shift is taken from the fill's corner and used for the outline as well, so the two stay in
  // line.
  Vec2 snap = PixelSnap(toPixels, quad[0]);
  Color shown = ShownColor();
  // An outline that rounds to 0 pixels is not drawn.
  int outlinePixels = static_cast<int>(std::lround(outlineWidth * scale));
  if (outlinePixels > 0) {
    request.outlinePixels = outlinePixels;
    if (const TextCache::Raster* outline = painter.Texts().Get(request)) {
      // Taken from the rounded pixel count, not outlineWidth, to match the raster: width 3 at
      // scale 0.5 rounds to 2 pixels, which is 4 layout units.
      float grow = outlinePixels / scale;
      Rect around{box.x - grow, box.y - grow, outline->width / scale, outline->height / scale};
      Color color = outlineColor;
      // The outline fades together with the text.
      color.a *= shown.a;
      painter.DrawTexture(outline->texture, Shifted(around.Corners(toPixels), snap), color);
    }
  }
  painter.DrawTexture(fill->texture, Shifted(quad, snap), shown);
}

void Text::Reflect(Fields& f) {
  Graphic::Reflect(f);
  f("text", text);
  f("font", font);
  f("fontSize", fontSize);
  f.Enum("horizontalAlignment", horizontalAlignment, {"left", "center", "right"});
  f.Enum("verticalAlignment", verticalAlignment, {"top", "middle", "bottom"});
  f("wordWrap", wordWrap);
  f("shrinkToFit", shrinkToFit);
  f("outlineWidth", outlineWidth);
  f("outlineColor", outlineColor);
  f.Action("SetText", &Text::SetText);
}

}  // namespace eng
