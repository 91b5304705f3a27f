#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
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
#include "engine/platform/Replay.h"

namespace eng {

class Audio;
class Input;
class PhysicsWorld;
class Prefs;
class Renderer;
class ReplayRecorder;
class UiSystem;
class AdService;
class FrameGate;
class ReplayPlayback;

/// Where a replay watched inside the running game leads back to.
struct ReplayReturn {
  std::string scene;                      ///< loaded when the replay ends or is left
  std::string overlay;                    ///< template shown over the replay (its label, a way out); may be empty
  std::function<void()> restore = [] {};  ///< after the game booted again on its saves, before `scene` loads
};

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
  /// The store the player's progress goes to: prefs(), except while a replay plays on its copy.
  Prefs& PlayerPrefs();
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
  /// Sets the saved game and the set-up a recorded scene began with, then loads the scene from
  /// its seed: `boot` makes the objects that outlive scenes, in between. Raises DataError naming
  /// `source` for a set-up that does not fit.
  void StartReplayedScene(const Replay& replay, const std::function<void()>& boot, const std::string& source);
  /// Plays a replay inside the running game from the end of this frame, on a copy of its saved
  /// game that is never written. The game is booted afresh for it and again after it, so it
  /// starts as the recording did and leaves nothing behind. The player's own input only leaves
  /// it (Escape, the overlay's buttons); its last frame, or a scene change of its own, returns.
  void WatchReplay(Replay replay, ReplayReturn back);
  /// Ends the replay being watched at the end of this frame.
  void LeaveReplay() { leaveReplay_ = true; }
  bool WatchingReplay() const { return watching_ != nullptr; }
  /// What the player presses: the window's input, kept apart from the game's while a replay
  /// feeds the game. Input scripts go here.
  Input& PlayerInput() { return windowInput_ ? *windowInput_ : *input_; }
  /// Loads a scene at the end of the current frame, seeded as LoadSceneNow says.
  void RequestSceneLoad(const std::string& name, std::optional<uint64_t> seed = std::nullopt) {
    pendingScene_ = name;
    pendingSeed_ = seed;
  }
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
  /// Asked before every frame whether it runs; null for none. The gate outlives its setting.
  void SetFrameGate(FrameGate* gate) { gate_ = gate; }
  /// While on, the window's input goes to PlayerInput() and the scene hears only what is fed
  /// into input() (online fights, where both peers must hear the same).
  void SeparateWindowInput(bool separate);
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
  void PumpWindow();
  void DrawFrame();
  void FollowWindow();
  void AdvanceClocks();
  void LoadPendingScene();
  /// A replay asked for, one that ended, or one left: the scene changes at a frame's end.
  void FollowReplay();
  void BeginWatching();
  /// Back on the player's own saves; with `back`, booted again at the screen it came from.
  void EndWatching(bool back);
  /// Every object goes, those that outlive scenes too.
  void ClearScene();
  void RoutePointers();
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
  std::unique_ptr<Input> windowInput_;  // what the window says while a replay plays or online
  struct Watching;
  std::unique_ptr<Watching> watching_;  // a replay played inside the running game
  std::unique_ptr<Watching> wanted_;    // asked for, begins at the end of the frame
  bool leaveReplay_ = false;
  std::optional<float> nextFrameTime_;
  std::string activeScene_;
  std::optional<std::string> pendingScene_;
  std::optional<uint64_t> pendingSeed_;
  FrameGate* gate_ = nullptr;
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
