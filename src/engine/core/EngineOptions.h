#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

/// How an engine runs; the runtime reads it, and the window and the picture take their parts.
struct EngineOptions {
  /// The renderers a player can choose; none chosen is an accelerated one where it can be made.
  static constexpr const char* GL_RENDERER = "gl";
  static constexpr const char* SOFTWARE_RENDERER = "software";
  static bool IsRenderer(const std::string& name) { return name == GL_RENDERER || name == SOFTWARE_RENDERER; }

  bool headless = true;         // no window, no audio device, fixed frame time
  bool offscreen = false;       // render without showing a window (screenshots without a display)
  bool fixedFrameTime = false;  // frames of 1/targetFrameRate even with a window (repeatable screenshots)
  bool keepFrame = false;       // a window keeps its last frame for SaveScreenshot (offscreen always does)
  std::filesystem::path contentRoot;
  std::filesystem::path dataDir;  // preferences store folder; empty: the default place
  bool memoryPrefs = false;       // keep preferences in memory only (tests, tools)
  std::optional<uint64_t> seed;
  std::optional<bool> fullscreen;  // unset: as the player left it (with rememberWindow), else a window
  int windowWidth = 1280;
  int windowHeight = 720;
  bool rememberWindow = false;  // open the window as the settings remember it, and store its changes
  std::string renderer;         // "gl" or "software"; empty: as remembered, else an accelerated one
  bool recordReplays = false;   // keep replays of the scenes the game asks for, beside the saves
  bool playingReplay = false;   // a replay feeds the input; the window's own input only closes it
  bool unseen = false;          // no player watches or points: nothing is drawn or dumped (simulated matches)
  std::string gameVersion;      // part of a replay's content version
  std::string bootScene = "Boot";
};

}  // namespace eng
