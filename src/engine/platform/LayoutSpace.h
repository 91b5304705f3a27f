#pragma once
#include <algorithm>

#include "engine/core/Math.h"

namespace eng {

/// The 1920x1080 layout reference (origin top-left, y down) fitted into an output of any size,
/// keeping 16:9 and centring it, so a layout point maps to the same place on every window.
class LayoutSpace {
 public:
  static constexpr float WIDTH = 1920;
  static constexpr float HEIGHT = 1080;

  LayoutSpace() = default;
  static LayoutSpace Fit(Vec2 outputPixels) {
    LayoutSpace s;
    s.scale_ = std::max(std::min(outputPixels.x / WIDTH, outputPixels.y / HEIGHT), 1e-6f);
    s.offset_ = {(outputPixels.x - WIDTH * s.scale_) * 0.5f, (outputPixels.y - HEIGHT * s.scale_) * 0.5f};
    return s;
  }

  /// Output pixels per layout unit.
  float Scale() const { return scale_; }
  Vec2 ToPixels(Vec2 layout) const { return layout * scale_ + offset_; }
  Vec2 ToLayout(Vec2 pixels) const { return (pixels - offset_) / scale_; }
  Affine2 ToPixelsMatrix() const { return {scale_, 0, 0, scale_, offset_.x, offset_.y}; }

 private:
  float scale_ = 1;
  Vec2 offset_;
};

}  // namespace eng
