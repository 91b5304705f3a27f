#include "engine/core/Content.h"

#include <algorithm>

namespace eng {

namespace {

std::filesystem::path RootBeside(const std::filesystem::path& executable) {
  return (executable.parent_path() / ".." / "share" / "tiltblade").lexically_normal();
}

}  // namespace

std::optional<std::filesystem::path> Content::Find(const std::filesystem::path& chosen, std::string& error) {
  std::error_code ec;
  std::filesystem::path root = chosen;
  if (root.empty()) {
    // The binary's real place: argv[0] may be a bare name found on PATH, or a link.
    auto executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
      error = "cannot tell where the binary is (" + ec.message() + "); name the content folder with --content DIR";
      return std::nullopt;
    }
    root = RootBeside(executable);
  }
  if (!std::filesystem::is_directory(root / "data", ec)) {
    error = "no content at \"" + root.string() + "\" (expected data/ and assets/ there)";
    return std::nullopt;
  }
  return root;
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

bool Content::Holds(const std::filesystem::path& file) const {
  std::error_code ec;
  const std::filesystem::path real = std::filesystem::weakly_canonical(file, ec);
  if (ec) return false;
  for (const char* folder : {"data", "assets"}) {
    const std::filesystem::path base = std::filesystem::weakly_canonical(root_ / folder, ec);
    if (ec) continue;
    if (std::mismatch(base.begin(), base.end(), real.begin(), real.end()).first == base.end()) return true;
  }
  return false;
}

bool Content::SafeName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
  for (auto& part : std::filesystem::path(name))
    if (part == ".." || part == ".") return false;
  return true;
}

}  // namespace eng
