/*
 * Reads a sprite's natural size from the opening tag of its SVG file with regular expressions,
 * without parsing the document. Find reads the header on the first request and remembers the
 * outcome, found or not, for the rest of the run, so a file changed later is not read again.
 */
#include "engine/render/SpriteMetrics.h"

#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>

#include "engine/core/Content.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

// The leading white space keeps "width" from matching inside "stroke-width". Only a bare number or
// one in px matches: "64px" gives 64, while "50%" gives nothing.
std::optional<float> Attribute(const std::string& tag, const std::string& name) {
  std::smatch m;
  std::regex pattern("\\s" + name + "\\s*=\\s*[\"']\\s*([0-9.eE+-]+)\\s*(px)?\\s*[\"']");
  if (!std::regex_search(tag, m, pattern)) return std::nullopt;
  try {
    return std::stof(m[1].str());
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<Vec2> ViewBoxSize(const std::string& tag) {
  std::smatch m;
  static const std::regex pattern(
      R"(\sviewBox\s*=\s*["']\s*[-0-9.eE+]+[\s,]+[-0-9.eE+]+[\s,]+([0-9.eE+]+)[\s,]+([0-9.eE+]+)\s*["'])");
  if (!std::regex_search(tag, m, pattern)) return std::nullopt;
  try {
    return Vec2{std::stof(m[1].str()), std::stof(m[2].str())};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<SpriteMetrics::Info> ReadHeader(const std::filesystem::path& file) {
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
  // A width without a height is not enough; the view box then decides, "0 0 120 80" giving 120 by
  // 80.
  if (width && height) info.pixels = {*width, *height};
  else if (box) info.pixels = *box;
  else return std::nullopt;
  if (auto ppu = Attribute(tag, "data-pixels-per-unit"); ppu && *ppu > 0) info.pixelsPerUnit = *ppu;
  // SpriteCache::Get divides by these sizes, so zero is turned away here.
  if (info.pixels.x <= 0 || info.pixels.y <= 0) return std::nullopt;
  return info;
}

}  // namespace

const SpriteMetrics::Info* SpriteMetrics::Find(const Content& content, const std::string& sprite) {
  // Keyed by file so that engines over different content folders do not mix.
  static std::map<std::string, std::optional<Info>> known;
  if (sprite.empty()) return nullptr;
  // An unsafe name leaves the path empty, and ReadHeader is then not called.
  std::string file = Content::SafeName(sprite) ? content.SpritePath(sprite).string() : std::string();
  auto it = known.find(file + "|" + sprite);
  if (it == known.end()) {
    std::optional<Info> info = file.empty() ? std::nullopt : ReadHeader(file);
    if (!info)
      LogWarning("sprite \"" + sprite + "\" is missing or has no size (" +
                 content.Describe(content.SpritePath(sprite)) + ")");
    it = known.emplace(file + "|" + sprite, info).first;
  }
  // Entries are never erased and map nodes do not move, so the pointer stays valid.
  return it->second ? &*it->second : nullptr;
}

}  // namespace eng
