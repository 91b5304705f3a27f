#include "engine/core/Content.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace eng {

namespace {

std::filesystem::path RootBeside(const std::filesystem::path& executable) {
  return (executable.parent_path() / ".." / "share" / "tiltblade").lexically_normal();
}

/// True when the file, links followed, lies inside root's data/ or assets/.
bool FollowedLinksStayInside(const std::filesystem::path& root, const std::filesystem::path& file) {
  std::error_code ec;
  const std::filesystem::path real = std::filesystem::weakly_canonical(file, ec);
  if (ec) return false;
  for (const char* folder : {"data", "assets"}) {
    const std::filesystem::path base = std::filesystem::weakly_canonical(root / folder, ec);
    if (ec) continue;
    if (std::mismatch(base.begin(), base.end(), real.begin(), real.end()).first == base.end()) return true;
  }
  return false;
}

/// The answer of `ask` for the key (a path or an asset name), asked once and kept: objects built
/// during a fight name the same assets again and again, and each look at the disk is a system
/// call or more. Keys include the root, so content folders do not mix.
template <int Question, class Ask>
bool KeptAnswer(const std::string& key, Ask ask) {
  static std::mutex mutex;
  static std::map<std::string, bool, std::less<>> known;
  std::lock_guard lock(mutex);
  auto it = known.find(key);
  if (it == known.end()) it = known.emplace(key, ask()).first;
  return it->second;
}

/// True when no step of the file's path below `base` is a link: then, links followed, it is still
/// inside. Each step is looked at once per run. False when the path is not below base, steps up
/// or in place ("..", "."), or a step cannot be looked at; a step that is not there is no link.
bool NoLinkBelow(const std::filesystem::path& base, const std::filesystem::path& file) {
  const std::filesystem::path below = file.lexically_relative(base);
  if (below.empty()) return false;
  std::filesystem::path step = base;
  for (const auto& part : below) {
    if (part.empty() || part == "." || part == "..") return false;
    step /= part;
    const bool plain = KeptAnswer<3>(step.native(), [&] {
      std::error_code ec;
      const auto type = std::filesystem::symlink_status(step, ec).type();
      return type == std::filesystem::file_type::not_found || (!ec && type != std::filesystem::file_type::symlink);
    });
    if (!plain) return false;
  }
  return true;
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
  // "music/x" lives in assets/music, everything else in assets/sounds. Long sounds are Ogg Vorbis,
  // short ones WAV.
  auto stem = IsMusic(name) ? root_ / "assets" / name : root_ / "assets/sounds" / name;
  auto ogg = std::filesystem::path(stem).concat(".ogg");
  return HasFile(ogg) ? ogg : std::filesystem::path(stem).concat(".wav");
}

std::string Content::Describe(const std::filesystem::path& path) const {
  std::error_code ec;
  auto rel = std::filesystem::relative(path, root_, ec);
  return ec || rel.empty() ? path.string() : rel.string();
}

bool Content::Holds(const std::filesystem::path& file) const {
  // Kept apart from HasFile's answers: the same path may be asked both.
  // Most content holds no links: looking at the steps below the folder spares resolving the
  // whole path (a system call per step from the disk's root) for every file.
  return KeptAnswer<0>(file.native(), [&] {
    return NoLinkBelow(root_ / "data", file) || NoLinkBelow(root_ / "assets", file) ||
           FollowedLinksStayInside(root_, file);
  });
}

bool Content::HasFile(const std::filesystem::path& file) const {
  return KeptAnswer<1>(file.native(), [&] {
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
  });
}

std::filesystem::path Content::AssetPath(Asset kind, const std::string& name) const {
  switch (kind) {
    case Asset::sprite: return SpritePath(name);
    case Asset::sound: return SoundPath(name);
    case Asset::font: break;
  }
  return FontPath(name);
}

bool Content::HasAsset(Asset kind, const std::string& name) const {
  const std::string key = root_.native() + '\n' + std::to_string(static_cast<int>(kind)) + '\n' + name;
  return KeptAnswer<2>(key, [&] {
    if (!SafeName(name)) return false;
    const std::filesystem::path file = AssetPath(kind, name);
    return Holds(file) && HasFile(file);
  });
}

bool Content::SafeName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
  for (auto& part : std::filesystem::path(name))
    if (part == ".." || part == ".") return false;
  return true;
}

}  // namespace eng
