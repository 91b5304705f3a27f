#include "engine/core/Content.h"

namespace eng {

std::filesystem::path Content::DefaultRoot(const std::filesystem::path& executable) {
  std::error_code ec;
  auto beside = std::filesystem::absolute(executable, ec).parent_path();
  for (auto dir : {beside, beside.parent_path()})
    if (std::filesystem::exists(dir / "data/scenes", ec) && std::filesystem::exists(dir / "assets", ec)) return dir;
#ifdef TILTBLADE_SOURCE_DIR
  return TILTBLADE_SOURCE_DIR;
#else
  return beside;
#endif
}

std::filesystem::path Content::SoundPath(const std::string& name) const {
  // "music/x" lives in assets/music, everything else in assets/sounds.
  if (name.rfind("music/", 0) == 0) return root_ / "assets" / (name + ".wav");
  return root_ / "assets/sounds" / (name + ".wav");
}

std::string Content::Describe(const std::filesystem::path& path) const {
  std::error_code ec;
  auto rel = std::filesystem::relative(path, root_, ec);
  return ec || rel.empty() ? path.string() : rel.string();
}

bool Content::SafeName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
  for (auto& part : std::filesystem::path(name))
    if (part == ".." || part == ".") return false;
  return true;
}

}  // namespace eng
