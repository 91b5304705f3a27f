#include "engine/render/internal/SpriteMetrics.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

// Attribute values longer than this are no size: reading them is not worth the risk.
constexpr std::size_t MAX_VALUE_LENGTH = 64;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

/// The quoted value of an attribute of the tag (name="value" after a space), or nothing.
/// A plain scan: a regular expression recursed once per character and overflowed the stack
/// on a value of 40 000 digits.
std::optional<std::string> AttributeText(const std::string& tag, const std::string& name) {
  for (std::size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
    if (at == 0 || !IsSpace(tag[at - 1])) continue;
    std::size_t i = at + name.size();
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
    const std::size_t close = tag.find(tag[i], i + 1);
    if (close == std::string::npos || close - i - 1 > MAX_VALUE_LENGTH) return std::nullopt;
    return tag.substr(i + 1, close - i - 1);
  }
  return std::nullopt;
}

/// The numbers in a value, split by spaces or commas, with an optional "px" after the last.
std::vector<float> Numbers(std::string text) {
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, "px") == 0) text.resize(text.size() - 2);
  for (char& c : text)
    if (c == ',') c = ' ';
  std::vector<float> numbers;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(number)) return {};
    numbers.push_back(number);
  }
  return numbers;
}

std::optional<float> Attribute(const std::string& tag, const std::string& name) {
  const std::optional<std::string> text = AttributeText(tag, name);
  const std::vector<float> numbers = text ? Numbers(*text) : std::vector<float>{};
  return numbers.size() == 1 ? std::optional<float>(numbers[0]) : std::nullopt;
}

std::optional<Vec2> ViewBoxSize(const std::string& tag) {
  const std::optional<std::string> text = AttributeText(tag, "viewBox");
  const std::vector<float> numbers = text ? Numbers(*text) : std::vector<float>{};
  return numbers.size() == 4 ? std::optional<Vec2>(Vec2{numbers[2], numbers[3]}) : std::nullopt;
}

std::optional<SpriteMetrics::Info> ReadHeader(const std::filesystem::path& file) {
  std::error_code error;
  if (std::filesystem::file_size(file, error) > SpriteMetrics::MAX_FILE_BYTES || error) return std::nullopt;
  std::ifstream in(file);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  std::string svg = text.str();
  size_t start = svg.find("<svg");
  size_t end = start == std::string::npos ? start : svg.find('>', start);
  if (end == std::string::npos) return std::nullopt;
  std::string tag = svg.substr(start, end - start);
  auto width = Attribute(tag, "width"), height = Attribute(tag, "height");
  auto box = ViewBoxSize(tag);
  SpriteMetrics::Info info;
  if (width && height) info.pixels = {*width, *height};
  else if (box) info.pixels = *box;
  else return std::nullopt;
  if (auto ppu = Attribute(tag, "data-pixels-per-unit"); ppu && *ppu > 0) info.pixelsPerUnit = *ppu;
  if (auto scale = Attribute(tag, "data-raster-scale"); scale && *scale > 0 && *scale <= 1) info.rasterScale = *scale;
  if (info.pixels.x <= 0 || info.pixels.y <= 0) return std::nullopt;
  return info;
}

}  // namespace

const SpriteMetrics::Info* SpriteMetrics::Find(const Content& content, const std::string& sprite) {
  // Per content folder, so that engines over different folders do not mix. Looked up before
  // anything touches the disk: this is asked every frame for every sprite drawn or measured.
  using BySprite = std::map<std::string, std::optional<Info>, std::less<>>;
  static std::map<std::string, BySprite, std::less<>> known;
  if (sprite.empty()) return nullptr;
  auto folder = known.find(content.Root().native());
  if (folder == known.end()) folder = known.emplace(content.Root().native(), BySprite{}).first;
  auto it = folder->second.find(sprite);
  if (it == folder->second.end()) {
    const bool inside = Content::SafeName(sprite) && content.Holds(content.SpritePath(sprite));
    std::optional<Info> info = inside ? ReadHeader(content.SpritePath(sprite)) : std::nullopt;
    if (info) {
      info->file = content.SpritePath(sprite).string();
      info->sprite = sprite;
    }
    if (!info)
      LogWarning("sprite \"" + sprite + "\" is missing, larger than 1 MB or has no size (" +
                 content.Describe(content.SpritePath(sprite)) + ")");
    it = folder->second.emplace(sprite, info).first;
  }
  return it->second ? &*it->second : nullptr;
}

}  // namespace eng
