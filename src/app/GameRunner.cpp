#include "app/GameRunner.h"

#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/BootGame.h"
#include "app/OnlineRunner.h"
#include "engine/core/Content.h"
#include "engine/core/DataError.h"
#include "engine/core/FieldAssignment.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/Replay.h"
#include "engine/platform/ReplayPlayback.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/SceneDump.h"
#include "engine/ui/UiSystem.h"

namespace {

constexpr int64_t DEFAULT_HEADLESS_FRAMES = 600;
constexpr int64_t DEFAULT_SCREENSHOT_FRAMES = 60;

ExitCode Usage(const std::string& message) {
  std::fprintf(stderr, "tiltblade: %s\n%s\n", message.c_str(), CommandLine::Usage());
  return ExitCode::usage;
}

/// Applies --set values; those whose component lives in the first scene wait for it.
bool ApplyAssignments(eng::Engine& engine, std::vector<std::string>& pending, bool last, std::string& error) {
  // A value that finds its component is applied and leaves the list, so the second call does not
  // set it again. A missing component is an error only when last is true; any other problem fails
  // at once.
  std::vector<std::string> waiting;
  for (auto& assignment : pending) {
    auto problem = eng::AssignField(engine.scene(), assignment);
    if (!problem) continue;
    if (problem->noTarget && !last) {
      waiting.push_back(assignment);
      continue;
    }
    error = "--set " + assignment + ": " + problem->message;
    return false;
  }
  pending = waiting;
  return true;
}

// Opens its file when constructed, so a bad path is reported before the game starts, and keeps it
// open so that the lines of --dump-every follow each other in one file. An empty target means no
// dump and counts as good.
class DumpWriter {
 public:
  explicit DumpWriter(const std::string& target) : target_(target) {
    if (!target_.empty() && target_ != "-") file_.open(target_);
  }
  bool Ok() const { return target_.empty() || (target_ == "-" ? std::cout.good() : file_.good()); }
  /// False, with a message, when the line did not reach its target (a full disk).
  bool Write(eng::Engine& engine) {
    // Texts that are not UTF-8 are shown with a replacement character rather than ending the run.
    std::string line = eng::DumpScene(engine).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Flushed on each line, so a full disk shows in the stream state tested next and not only when
    // the file closes.
    if (target_ == "-") std::cout << line << "\n" << std::flush;
    else file_ << line << "\n" << std::flush;
    if (!Ok()) eng::LogError("cannot write the dump to \"" + target_ + "\" (disk full?)");
    return Ok();
  }

 private:
  std::string target_;
  std::ofstream file_;
};

/// The replay asked for, on the content it was recorded on; nothing with a message otherwise.
std::optional<eng::Replay> LoadReplay(const std::string& file, const std::filesystem::path& contentRoot) {
  std::string error;
  auto replay =
      eng::Replay::LoadFor(file, eng::Replay::ContentVersion(eng::Content(contentRoot), TILTBLADE_VERSION), error);
  if (!replay) eng::LogError(error);
  return replay;
}

void PlayReplay(eng::Engine& engine, const eng::Replay& replay) {
  eng::ReplayPlayback playback(replay);
  while (!playback.Done() && !engine.QuitRequested()) {
    engine.SetNextFrameTime(playback.NextFrame(engine.input()));
    engine.Frame();
  }
}

/// A recorded fight played back; its last frame dumped when asked.
ExitCode RunReplay(eng::Engine& engine, const eng::Replay& replay, const CommandLine& cl, DumpWriter& dump) {
  try {
    engine.StartReplayedScene(
        replay, [&engine] { BootGame(engine); }, cl.replayFile);
    PlayReplay(engine, replay);
  } catch (const eng::DataError& e) {
    eng::LogError(e.Message());
    return ExitCode::data;
  }
  if (engine.FatalDataError()) return ExitCode::data;
  if (!cl.dumpFile.empty() && !dump.Write(engine)) return ExitCode::failed;
  return ExitCode::ok;
}

/// The boot scene, the --set values and the first scene; an exit code when they failed.
std::optional<ExitCode> StartScene(eng::Engine& engine, const CommandLine& cl) {
  std::vector<std::string> assignments = cl.assignments;
  try {
    BootGame(engine);
    std::string error;
    if (!ApplyAssignments(engine, assignments, false, error)) return Usage(error);
    engine.LoadSceneNow(cl.scene);
    if (!ApplyAssignments(engine, assignments, true, error)) return Usage(error);
  } catch (const eng::DataError& e) {
    eng::LogError(e.Message());
    return ExitCode::data;
  }
  return std::nullopt;
}

/// The frames asked for (or, in a window, until it closes) with the script's input and the
/// dumps, then the screenshot.
ExitCode RunFrames(eng::Engine& engine, const CommandLine& cl, std::optional<eng::InputScript>& script,
                   DumpWriter& dump) {
  const bool screenshot = !cl.screenshotFile.empty();
  if (!cl.headless && !screenshot && !cl.frames) {
    engine.RunUntilQuit();
  } else {
    int64_t frames = cl.frames.value_or(screenshot ? DEFAULT_SCREENSHOT_FRAMES : DEFAULT_HEADLESS_FRAMES);
    auto locate = [&engine](const std::string& label) {
      return engine.ui().LabelledButtonCentre(engine.scene(), label);
    };
    for (int64_t f = 0; f < frames && !engine.QuitRequested(); ++f) {
      std::string clickError;
      if (script && !script->Feed(eng::Time::FrameCount(), engine.PlayerInput(), locate, clickError)) {
        eng::LogError(clickError);
        return ExitCode::usage;
      }
      engine.Frame();
      engine.WaitForFrameTurn();
      if (cl.dumpEvery > 0 && (f + 1) % cl.dumpEvery == 0 && !dump.Write(engine)) return ExitCode::failed;
    }
  }
  if (engine.FatalDataError()) return ExitCode::data;
  if (engine.renderer() && engine.renderer()->WindowFailed()) return ExitCode::failed;
  if (!cl.dumpFile.empty() && cl.dumpEvery == 0 && !dump.Write(engine)) return ExitCode::failed;
  if (screenshot) {
    std::string error;
    if (!engine.renderer() || !engine.renderer()->SaveScreenshot(cl.screenshotFile, &error)) {
      eng::LogError("screenshot failed: " + error);
      return ExitCode::failed;
    }
  }
  // A save that cannot be written at the end is lost progress: not a clean exit.
  return engine.PlayerPrefs().Close() ? ExitCode::ok : ExitCode::failed;
}

eng::EngineOptions OptionsFor(const CommandLine& cl, const std::filesystem::path& contentRoot) {
  eng::EngineOptions options;
  const bool screenshot = !cl.screenshotFile.empty();
  options.headless = cl.headless;
  options.offscreen = screenshot && !std::getenv("DISPLAY");
  options.fixedFrameTime = screenshot;  // the same frame number shows the same moment
  options.keepFrame = screenshot;
  options.fullscreen = cl.fullscreen;
  options.renderer = cl.renderer;
  options.rememberWindow = !cl.headless && !screenshot;
  options.contentRoot = contentRoot;
  options.dataDir = cl.dataDir;
  options.seed = cl.seed;
  options.gameVersion = TILTBLADE_VERSION;
  return options;
}

}  // namespace

ExitCode RunGame(const CommandLine& cl) {
  std::optional<eng::InputScript> script;
  if (!cl.inputScript.empty()) {
    std::string error;
    bool refused = false;
    script = eng::InputScript::Load(cl.inputScript, error, refused);
    if (!script && refused) {
      eng::LogError(error);
      return ExitCode::data;
    }
    if (!script) return Usage(error);
  }
  DumpWriter dump(cl.dumpFile);
  if (!dump.Ok()) return Usage("cannot write the dump file \"" + cl.dumpFile + "\"");
  std::string contentError;
  auto contentRoot = eng::Content::Find(cl.contentDir, contentError);
  if (!contentRoot) return Usage(contentError);
  eng::EngineOptions options = OptionsFor(cl, *contentRoot);
  std::optional<eng::Replay> replay;
  if (!cl.replayFile.empty()) {
    replay = LoadReplay(cl.replayFile, *contentRoot);
    if (!replay) return ExitCode::data;
    // A replay plays on a copy of the saved game, which it never writes.
    options.memoryPrefs = true;
    options.playingReplay = true;
  }
  options.recordReplays = !replay;

  eng::Engine engine(options);
  if (replay) return RunReplay(engine, *replay, cl, dump);
  if (auto failed = StartScene(engine, cl)) return *failed;
  if (cl.hostPort || cl.joinPort) return RunOnline(engine, cl, script);
  return RunFrames(engine, cl, script, dump);
}
