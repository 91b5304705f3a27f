#pragma once
#include "engine/core/AssetRefs.h"
#include "engine/core/Fields.h"

namespace eng {

/// The sprites a button shows in its states. An empty pressed or disabled sprite falls back
/// to the normal one, an empty normal one to the image's own sprite.
struct ButtonLook {
  SpriteRef normal;
  SpriteRef pressed;
  SpriteRef disabled;
  bool operator==(const ButtonLook&) const = default;
};

/// {"normal": "sprite:..", "pressed": "sprite:..", "disabled": "sprite:.."}, each optional.
template <>
struct FieldCodec<ButtonLook> {
  static Json ToJson(const ButtonLook& look) {
    return {{"normal", FieldCodec<SpriteRef>::ToJson(look.normal)},
            {"pressed", FieldCodec<SpriteRef>::ToJson(look.pressed)},
            {"disabled", FieldCodec<SpriteRef>::ToJson(look.disabled)}};
  }
  static void FromJson(const Json& j, ButtonLook& look, FieldContext& context) {
    if (!j.is_object()) throw FieldError(R"(expected {"normal": "sprite:..", "pressed": .., "disabled": ..})");
    ButtonLook read;
    for (auto& [key, value] : j.items()) {
      SpriteRef* target = key == "normal"     ? &read.normal
                          : key == "pressed"  ? &read.pressed
                          : key == "disabled" ? &read.disabled
                                              : nullptr;
      if (!target) throw FieldError("unknown key \"" + key + "\" in a button look (normal, pressed, disabled)");
      FieldCodec<SpriteRef>::FromJson(value, *target, context);
    }
    look = read;
  }
};

}  // namespace eng
