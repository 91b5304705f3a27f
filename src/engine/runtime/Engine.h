#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/AssetRefs.h"
#include "engine/core/Content.h"
#include "engine/core/DataError.h"
#include "engine/core/EngineOptions.h"
#include "engine/core/Math.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Signal.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"

namespace eng {

class Audio;
class Input;
class PhysicsWorld;
class Prefs;
class Renderer;
class ReplayRecorder;
class UiSystem;
class AdService;

/// The running engine: owns the scene, the services and the frame loop.
/// One at a time; game code reaches it through Engine::Current() and the static facades.
class Engine {
 public:
  explicit Engine(EngineOptions options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  const EngineOptions& Options() const { return options_; }
  Scene& scene() { return *scene_; }
  Content& content() { return content_; }
  TemplateLibrary& templates() { return templates_; }
  Scheduler& scheduler() { return scheduler_; }
  TimeState& time() { return time_; }
  Input& input() { return *input_; }
  PhysicsWorld& physics() { return *physics_; }
  Audio& audio() { return *audio_; }
  Prefs& prefs() { return *prefs_; }
  UiSystem& ui() { return *ui_; }
  /// Null in headless runs.
  Renderer* renderer() { return renderer_.get(); }
  /// Null unless replays are recorded (a persistent store and recordReplays).
  ReplayRecorder* recorder() { return recorder_.get(); }
  AdService& ads() { return *ads_; }

  /// Loads the boot scene (its objects survive loads) when the file exists. Raises DataError,
  /// also for a bad file read when the engine started (the physics layers).
  void Boot();
  /// Replaces the scene at once. Raises DataError (and keeps the old scene) on bad data.
  /// Every scene begins alike, however it was reached: the objects that outlive it have run
  /// Start, the physics world is new, and the random generator is seeded with `seed` (a
  /// replay's or a simulated match's) or, when replays are recorded, with the take's own.
  void LoadSceneNow(const std::string& name, std::optional<uint64_t> seed = std::nullopt);
  /// Loads a scene at the end of the current frame.
  void RequestSceneLoad(const std::string& name) { pendingScene_ = name; }
  const std::string& ActiveSceneName() const { return activeScene_; }
  /// A scene replaced the last one: sent after the old objects are gone, before the new ones wake.
  Signal<> sceneLoaded;
  /// The window lost the keyboard focus (the player switched to another program); sent from
  /// the input, so that a replay pauses where its recording did.
  Signal<> focusLost;

  /// One frame, in the fixed order described in Frame's definition.
  void Frame();
  /// The next frame lasts this many unscaled seconds, whatever the clock says (replays).
  void SetNextFrameTime(float seconds) { nextFrameTime_ = seconds; }
  /// Frames until the count is reached or a quit is asked for.
  void RunFrames(int64_t count);
  /// The windowed loop: frames until the window closes or Quit.
  void RunUntilQuit();
  /// Sleeps out the frame where nothing else keeps a window to the target frame rate.
  void WaitForFrameTurn();
  void Quit() { quitRequested_ = true; }
  /// Switches the window between full screen and windowed (headless runs only remember it).
  void SetFullscreen(bool fullscreen);
  bool Fullscreen() const;
  bool QuitRequested() const { return quitRequested_; }
  /// Seconds of game time accumulated towards the next physics step, as a fraction of a step.
  float InterpolationAlpha() const;
  /// Set when a data error stopped a scene load inside a frame; the runner exits with code 3.
  const std::optional<std::string>& FatalDataError() const { return fatalDataError_; }

 private:
  /// The physics layers and the sprite sizes, for the loader below them.
  LoaderChecks ChecksForLoader();
  /// Makes the services reachable from the layers below through Service<T>.
  void ProvideServices();
  void StepPhysics();
  void DrawFrame();
  void FollowWindow();
  void AdvanceClocks();
  void LoadPendingScene();
  void SeedScene(const std::string& name, std::optional<uint64_t> seed);

  EngineOptions options_;
  Content content_;
  TemplateLibrary templates_;
  TimeState time_;
  Scheduler scheduler_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Prefs> prefs_;
  std::unique_ptr<UiSystem> ui_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<AdService> ads_;
  std::unique_ptr<ReplayRecorder> recorder_;
  std::unique_ptr<Input> windowInput_;  // what the window says while a replay plays
  std::optional<float> nextFrameTime_;
  std::string activeScene_;
  std::optional<std::string> pendingScene_;
  std::optional<std::string> fatalDataError_;
  std::optional<DataError> startupError_;
  double physicsAccumulator_ = 0;
  double lastRealClock_ = 0;
  double madeAt_ = 0;  // wall clock seconds
  bool firstFrameShown_ = false;
  bool quitRequested_ = false;
};

// ---- scene helpers for game code ---------------------------------------------------------

void LoadScene(const std::string& name);
/// True when the content holds data/scenes/NAME.json.
bool SceneExists(const std::string& name);
const std::string& ActiveSceneName();
void QuitApplication();

}  // namespace eng
