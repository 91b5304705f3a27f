#pragma once
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace test {

/// Reads PNG files through ImageMagick (installed by scripts/deps.sh) so tests need no image code.
class PngProbe {
 public:
  static bool Available() { return std::system("identify -version >/dev/null 2>&1") == 0; }

  /// The colour at a pixel as 0xRRGGBB.
  static std::optional<unsigned> Pixel(const std::filesystem::path& png, int x, int y) {
    std::string out = Run("convert '" + png.string() + "' -crop 1x1+" + std::to_string(x) + "+" + std::to_string(y) +
                          " +repage -alpha off -depth 8 txt:- 2>/dev/null");
    size_t hash = out.find('#', out.find('\n'));
    if (hash == std::string::npos || out.size() < hash + 7) return std::nullopt;
    return static_cast<unsigned>(std::stoul(out.substr(hash + 1, 6), nullptr, 16));
  }

  /// How many different colours the picture has.
  static int DistinctColours(const std::filesystem::path& png) {
    std::string out = Run("identify -format %k '" + png.string() + "' 2>/dev/null");
    return out.empty() ? 0 : std::atoi(out.c_str());
  }

 private:
  static std::string Run(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[512];
      while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
      pclose(pipe);
    }
    return out;
  }
};

}  // namespace test
