#pragma once
#include <memory>
#include <string>

namespace eng {

class Template;

/// A sprite by name, e.g. "fighters/suit_00/body_0" (assets/sprites/NAME.svg). Empty means none.
struct SpriteRef {
  std::string name;
  bool Empty() const { return name.empty(); }
  bool operator==(const SpriteRef&) const = default;
};

/// A sound clip by name, e.g. "hit" (assets/sounds/NAME.wav or .ogg) or "music/fight_loop".
struct SoundRef {
  std::string name;
  bool Empty() const { return name.empty(); }
  bool operator==(const SoundRef&) const = default;
};

/// A font file by name, e.g. "Lato-Bold.ttf" (assets/fonts/NAME).
struct FontRef {
  std::string file;
  bool operator==(const FontRef&) const = default;
};

/// A reference to another template, loaded and checked together with the data that names it.
struct TemplateRef {
  std::string name;
  std::shared_ptr<const Template> target;
  bool Empty() const { return !target; }
};

}  // namespace eng
