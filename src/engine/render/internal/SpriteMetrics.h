#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace eng {

class Content;

/// Natural sizes of SVG sprites, read from the file's <svg> header so that headless runs know
/// them too. 100 SVG pixels make one world unit unless the file says otherwise with
/// data-pixels-per-unit="N" on its <svg> element. A soft picture (a sky of gradients) may say
/// data-raster-scale="S" (0 < S <= 1): it is rasterised at S of the size it is drawn, and looks
/// the same scaled up, for a fraction of the pixels.
class SpriteMetrics {
 public:
  static constexpr float DEFAULT_PIXELS_PER_UNIT = 100;
  /// Larger sprite files are refused: ours are under 100 KB, and a huge path stalls the rasteriser.
  static constexpr std::uintmax_t MAX_FILE_BYTES = 1 << 20;

  struct Info {
    Vec2 pixels;  // width and height in SVG pixels
    float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT;
    float rasterScale = 1;  // of the size drawn
    std::string file;       // the SVG's path, worked out once
    std::string sprite;     // the name it was found by
    Vec2 WorldSize() const { return pixels / pixelsPerUnit; }
  };

  /// The sprite's size, or null (logged once per sprite) when the file is missing, too large,
  /// unreadable or says no size.
  static const Info* Find(const Content& content, const std::string& sprite);
};

}  // namespace eng
