#pragma once
#include "engine/core/Fields.h"

namespace eng {

/// Space kept free inside a rectangle's edges, layout units.
struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

/// A number (the same on every side) or {"left": .., "right": .., "top": .., "bottom": ..}, each optional.
template <>
struct FieldCodec<RectOffset> {
  static Json ToJson(const RectOffset& o) {
    return {{"left", o.left}, {"right", o.right}, {"top", o.top}, {"bottom", o.bottom}};
  }
  static void FromJson(const Json& j, RectOffset& o, FieldContext&) {
    if (j.is_number()) {
      float all = j.get<float>();
      o = {all, all, all, all};
      return;
    }
    if (!j.is_object()) throw FieldError(R"(expected a number or {"left": .., "right": .., "top": .., "bottom": ..})");
    RectOffset read;
    for (auto& [key, value] : j.items()) {
      float* side = key == "left"     ? &read.left
                    : key == "right"  ? &read.right
                    : key == "top"    ? &read.top
                    : key == "bottom" ? &read.bottom
                                      : nullptr;
      if (!side) throw FieldError("unknown key \"" + key + "\" in a padding (left, right, top, bottom)");
      *side = detail::ReadNumber(value);
    }
    o = read;
  }
};

}  // namespace eng
