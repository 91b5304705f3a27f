#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

/// Where data/ and assets/ live, and the paths of named content inside them.
class Content {
 public:
  explicit Content(std::filesystem::path root) : root_(std::move(root)) {}
  /// The content root: `chosen` when given (--content), else <bindir>/../share/tiltblade of the
  /// running binary. An install puts data/ and assets/ there; a build lays the same folders as
  /// links into the source tree, so both find their content by one rule. Nothing, with a message
  /// naming the folder, when it holds no data/.
  static std::optional<std::filesystem::path> Find(const std::filesystem::path& chosen, std::string& error);

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path ScenePath(const std::string& name) const { return root_ / "data/scenes" / (name + ".json"); }
  std::filesystem::path TemplatePath(const std::string& name) const {
    return root_ / "data/templates" / (name + ".json");
  }
  std::filesystem::path DataPath(const std::string& relative) const { return root_ / "data" / relative; }
  std::filesystem::path SpritePath(const std::string& name) const { return root_ / "assets/sprites" / (name + ".svg"); }
  std::filesystem::path SoundPath(const std::string& name) const;
  /// Sounds named "music/..." are music, kept in assets/music.
  static bool IsMusic(const std::string& soundName) { return soundName.rfind("music/", 0) == 0; }
  std::filesystem::path FontPath(const std::string& file) const { return root_ / "assets/fonts" / file; }
  /// Relative to the root, for messages.
  std::string Describe(const std::filesystem::path& path) const;
  /// Names may not climb out of the content folders.
  static bool SafeName(const std::string& name);
  /// True when the file, links followed, lies inside data/ or assets/ (themselves links in a
  /// build tree): a link inside them must not lead out.
  bool Holds(const std::filesystem::path& file) const;
  /// True when the file is there and is a regular file (links followed). Answers are kept.
  bool HasFile(const std::filesystem::path& file) const;

  enum class Asset { sprite, sound, font };
  std::filesystem::path AssetPath(Asset kind, const std::string& name) const;
  /// True when the name is safe and its file is there inside the content folders. Answers are
  /// kept by name: objects built again and again in a fight name the same assets, and making
  /// and checking their paths each time cost more than building the objects.
  bool HasAsset(Asset kind, const std::string& name) const;

 private:
  std::filesystem::path root_;
};

}  // namespace eng
