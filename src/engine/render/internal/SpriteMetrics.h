#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace eng {

class Content;

/// Natural sizes of SVG sprites, read from the file's <svg> header so that headless runs know
/// them too. 100 SVG pixels make one world unit unless the file says otherwise with
/// data-pixels-per-unit="N" on its <svg> element. Soft art (a sky's gradients, hazy far hills)
/// looks the same from fewer pixels: data-raster-scale="F" (0 < F <= 1) on the <svg> element has
/// it rasterised at that share of its size on screen, and scaled up when drawn.
class SpriteMetrics {
 public:
  static constexpr float DEFAULT_PIXELS_PER_UNIT = 100;
  /// Larger sprite files are refused: ours are under 100 KB, and a huge path stalls the rasteriser.
  static constexpr std::uintmax_t MAX_FILE_BYTES = 1 << 20;

  struct Info {
    Vec2 pixels;  // width and height in SVG pixels
    float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT;
    float rasterScale = 1;
    std::string file;  // the SVG's path, worked out once
    Vec2 WorldSize() const { return pixels / pixelsPerUnit; }
  };

  /// The sprite's size, or null (logged once per sprite) when the file is missing, too large,
  /// unreadable or says no size.
  static const Info* Find(const Content& content, const std::string& sprite);
};

}  // namespace eng
