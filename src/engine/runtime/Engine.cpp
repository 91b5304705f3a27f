#include "engine/runtime/Engine.h"

#include <chrono>
#include <cmath>

#include "engine/ads/HouseAdService.h"
#include "engine/audio/Audio.h"
#include "engine/core/FieldAssignment.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/core/internal/ObjectBuilder.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/ContentVersionMemo.h"
#include "engine/platform/ReplayPlayback.h"
#include "engine/platform/ReplayRecorder.h"
#include "engine/platform/internal/SdlWindow.h"
#include "engine/platform/internal/WindowSettings.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/render/internal/SpriteMetrics.h"
#include "engine/runtime/FrameGate.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {
Engine* currentEngine = nullptr;
constexpr float MAX_FRAME_SECONDS = 0.25f;  // a stall longer than this is not caught up
constexpr int MAX_PHYSICS_STEPS_PER_FRAME = 64;

/// Withdraws a service and then lets it go, so nothing finds it half gone.
template <class T>
void Retire(std::unique_ptr<T>& service) {
  Service<T>::Withdraw(service.get());
  service.reset();
}

double WallClockSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

struct Engine::Watching {
  Watching(Replay replay, ReplayReturn to) : playback(std::move(replay)), back(std::move(to)) {}

  ReplayPlayback playback;
  ReplayReturn back;
  std::unique_ptr<Prefs> playerPrefs;  // set aside while the replay plays on its copy
  std::unique_ptr<UiSystem> playerUi;  // the player's pointer reaches the overlay alone
  TimeState playerTime;                // the game's clocks, put back afterwards
  Ref<GameObject> overlay;
};

Engine& Engine::Current() { return *currentEngine; }
bool Engine::HasCurrent() { return currentEngine != nullptr; }

Engine::Engine(EngineOptions options)
    : options_(std::move(options)), content_(options_.contentRoot), templates_(content_, ChecksForLoader()) {
  madeAt_ = WallClockSeconds();
  currentEngine = this;
  if (options_.seed) Random::Seed(*options_.seed);
  scene_ = std::make_unique<Scene>();
  input_ = std::make_unique<Input>();
  physics_ = std::make_unique<PhysicsWorld>(*scene_);
  try {
    physics_->SetLayers(PhysicsLayers::Load(content_));
  } catch (const DataError& e) {
    startupError_ = e;  // Boot raises it, where the runners turn data errors into exit code 3
  }
  audio_ = std::make_unique<Audio>(options_.headless, content_);
  prefs_ = std::make_unique<Prefs>();
  if (options_.memoryPrefs) prefs_->KeepInMemory();
  else prefs_->Open(options_.dataDir.empty() ? Prefs::DefaultDataDir() : options_.dataDir);
  if (options_.recordReplays && prefs_->IsPersistent()) {
    const std::filesystem::path saves = prefs_->FilePath().parent_path();
    recorder_ = std::make_unique<ReplayRecorder>(
        saves / ReplayRecorder::FOLDER,
        ContentVersionMemo::Version(content_, options_.gameVersion, saves / ContentVersionMemo::FILE));
    input_->SetListener([this](const InputEvent& event) { recorder_->Heard(event); });
  }
  if (options_.playingReplay) windowInput_ = std::make_unique<Input>();
  ui_ = std::make_unique<UiSystem>(content_);
  if (options_.rememberWindow) {
    WindowShape shape = WindowSettings::Recall(
        *prefs_, {options_.windowWidth, options_.windowHeight, options_.fullscreen.value_or(false)});
    options_.windowWidth = shape.width;
    options_.windowHeight = shape.height;
    if (!options_.fullscreen) options_.fullscreen = shape.fullscreen;
    options_.renderer = WindowSettings::Renderer(*prefs_, options_.renderer);
  }
  if (!options_.headless) renderer_ = std::make_unique<Renderer>(options_, content_);
  ads_ = std::make_unique<HouseAdService>();
  ProvideServices();
  lastRealClock_ = WallClockSeconds();
}

LoaderChecks Engine::ChecksForLoader() {
  return {[this](const std::string& name) { return physics_->Layers().Number(name); },
          [this] { return physics_->Layers().NameList(); },
          [this](const std::string& name) { return SpriteMetrics::Find(content_, name) != nullptr; }};
}

void Engine::ProvideServices() {
  Service<const EngineOptions>::Provide(&options_);
  Service<Content>::Provide(&content_);
  Service<TemplateLibrary>::Provide(&templates_);
  Service<Scheduler>::Provide(&scheduler_);
  Service<TimeState>::Provide(&time_);
  Service<Scene>::Provide(scene_.get());
  Service<Input>::Provide(input_.get());
  Service<PhysicsWorld>::Provide(physics_.get());
  Service<Audio>::Provide(audio_.get());
  Service<Prefs>::Provide(prefs_.get());
  Service<UiSystem>::Provide(ui_.get());
  Service<AdService>::Provide(ads_.get());
}

Engine::~Engine() {
  if (watching_) EndWatching(false);
  if (recorder_) recorder_->Finish();
  input_->SetListener(nullptr);
  // Everything goes with its hooks while the services are still there.
  ClearScene();
  Retire(ads_);
  renderer_.reset();
  Retire(ui_);
  Retire(physics_);
  Retire(scene_);
  Retire(audio_);
  Retire(prefs_);
  Service<Input>::Withdraw(input_.get());
  Service<Scheduler>::Withdraw(&scheduler_);
  Service<TemplateLibrary>::Withdraw(&templates_);
  Service<Content>::Withdraw(&content_);
  Service<const EngineOptions>::Withdraw(&options_);
  Service<TimeState>::Withdraw(&time_);
  if (currentEngine == this) currentEngine = nullptr;
}

void Engine::Boot() {
  if (startupError_) throw *startupError_;
  if (!std::filesystem::exists(content_.ScenePath(options_.bootScene))) return;
  LoadSceneNow(options_.bootScene);
  for (auto* root : scene_->Roots()) scene_->MarkPersistent(root);
}

void Engine::LoadSceneNow(const std::string& name, std::optional<uint64_t> seed) {
  auto file = content_.ScenePath(name);
  if (!Content::SafeName(name) || !content_.Holds(file)) throw DataError(name, "", "bad scene name \"" + name + "\"");
  std::string shown = content_.Describe(file);
  Json json = ReadJsonFile(file, shown);
  if (!json.is_array()) throw DataError(shown, "", "a scene is a list of objects");
  auto previous = scene_->Roots();
  const Audio::SceneChange keepSharedMusic(*audio_);
  // Build next to the old scene (not yet awake), so bad data leaves the old scene untouched.
  ObjectBuilder builder(*scene_, templates_, content_, shown);
  try {
    for (size_t i = 0; i < json.size(); ++i) builder.Build(json[i], "/" + std::to_string(i), nullptr);
    builder.ReadFields();
  } catch (const DataError&) {
    builder.Rollback();
    throw;
  }
  for (auto* root : previous)
    if (!root->Persistent()) scene_->Destroy(root);
  scene_->FlushDestroyed();
  physics_->StartAfresh();
  input_->Reset();
  physicsAccumulator_ = 0;  // time left from the old scene must not step the new one before it starts
  activeScene_ = name;
  time_.levelLoadGameTime = time_.gameTime;
  // The boot scene's objects start here, not at the new scene's first frame: what they draw
  // from the random generator must come before the scene's seed, as it does in a replay.
  scene_->RunStarts();
  sceneLoaded.Emit();
  SeedScene(name, seed);
  builder.Awaken();
}

void Engine::ClearScene() {
  for (auto* root : scene_->Roots()) scene_->Destroy(root);
  scene_->FlushDestroyed();
  scheduler_.Clear();
}

void Engine::StartReplayedScene(const Replay& replay, const std::function<void()>& boot, const std::string& source) {
  for (const auto& [key, value] : replay.saved) {
    if (auto* i = std::get_if<int>(&value)) prefs_->SetInt(key, *i);
    else if (auto* f = std::get_if<float>(&value)) prefs_->SetFloat(key, *f);
    else prefs_->SetString(key, std::get<std::string>(value));
  }
  boot();
  for (const auto& assignment : replay.setup)
    if (auto problem = AssignField(*scene_, assignment))
      throw DataError(source, "/setup", assignment + ": " + problem->message);
  LoadSceneNow(replay.scene, replay.seed);
}

void Engine::SeedScene(const std::string& name, std::optional<uint64_t> seed) {
  if (recorder_ && !watching_) seed = recorder_->SceneStarts(name, *prefs_, seed);
  if (seed) Random::Seed(*seed);
}

float Engine::InterpolationAlpha() const {
  return static_cast<float>(std::clamp(physicsAccumulator_ / time_.fixedDeltaTime, 0.0, 1.0));
}

void Engine::AdvanceClocks() {
  float frame;
  if (nextFrameTime_) {
    frame = *nextFrameTime_;
    nextFrameTime_.reset();
  } else if (options_.headless || options_.fixedFrameTime) {
    frame = 1.0f / static_cast<float>(time_.targetFrameRate > 0 ? time_.targetFrameRate : 60);
  } else {
    double now = WallClockSeconds();
    frame = static_cast<float>(std::min<double>(now - lastRealClock_, MAX_FRAME_SECONDS));
    lastRealClock_ = now;
  }
  time_.unscaledDeltaTime = frame;
  time_.deltaTime = frame * time_.timeScale;
  time_.realTime += frame;
  time_.gameTime += time_.deltaTime;
  physicsAccumulator_ += time_.deltaTime;
}

void Engine::StepPhysics() {
  int steps = 0;
  while (physicsAccumulator_ >= time_.fixedDeltaTime && steps < MAX_PHYSICS_STEPS_PER_FRAME) {
    float step = time_.fixedDeltaTime;
    physicsAccumulator_ -= step;
    ++steps;
    scene_->RunStarts();  // objects made by an earlier step start before their first physics tick
    time_.inFixedStep = true;
    scene_->RunFixedUpdates();
    physics_->Step(step);
    time_.inFixedStep = false;
  }
  if (steps == MAX_PHYSICS_STEPS_PER_FRAME) physicsAccumulator_ = 0;
}

void Engine::SeparateWindowInput(bool separate) {
  if (options_.playingReplay) return;  // a replay's window input is separate already
  if (separate && !windowInput_) windowInput_ = std::make_unique<Input>();
  if (!separate && !watching_) windowInput_.reset();
}

void Engine::PumpWindow() {
  if (renderer_ && !renderer_->PumpEvents(PlayerInput())) quitRequested_ = true;
  if (renderer_) FollowWindow();
}

// The one place that fixes the order of a frame.
void Engine::Frame() {
  // A gate hears the window first, so a held frame still serves it.
  const bool gated = gate_ != nullptr;
  if (gated) {
    PumpWindow();
    if (!gate_->Admit()) {
      if (windowInput_) windowInput_->EndFrame();
      return;
    }
  }
  if (watching_ && !watching_->playback.Done()) nextFrameTime_ = watching_->playback.NextFrame(*input_);
  AdvanceClocks();
  if (!gated) PumpWindow();
  if (input_->FocusLostThisFrame()) focusLost.Emit();
  // An online fight's window input is its own: there Escape asks before leaving.
  if ((watching_ || options_.playingReplay) && windowInput_->Pressed("Escape")) {
    if (watching_) LeaveReplay();
    else quitRequested_ = true;
  }
  if (recorder_) recorder_->FrameRan(time_.unscaledDeltaTime);
  prefs_->ReportProblems();
  scene_->RunStarts();
  scene_->RunUpdates();
  StepPhysics();
  scheduler_.Run(time_.gameTime, time_.realTime);
  scene_->RunLateUpdates();
  if (!options_.unseen) RoutePointers();
  if (renderer_) DrawFrame();
  input_->EndFrame();
  if (windowInput_) windowInput_->EndFrame();
  scene_->FlushDestroyed();
  FollowReplay();
  LoadPendingScene();
  ++time_.frameCount;
}

// While a replay plays, its recorded pointers work the replayed scene and the player's own work
// the overlay alone, so neither can change what the other sees.
void Engine::RoutePointers() {
  if (!watching_) {
    ui_->ProcessPointers(*scene_, *input_);
    return;
  }
  const GameObject* overlay = watching_->overlay.Get();
  ui_->ProcessPointers(*scene_, *input_, [overlay](const GameObject& canvas) { return &canvas != overlay; });
  watching_->playerUi->ProcessPointers(*scene_, *windowInput_,
                                       [overlay](const GameObject& canvas) { return &canvas == overlay; });
}

// The UI draws over the world here, so the renderer knows nothing of it.
void Engine::DrawFrame() {
  renderer_->DrawWorld(*scene_, *physics_, InterpolationAlpha());
  ui_->Draw(*scene_, renderer_->Overlay());
  renderer_->Present();
  // How long a start takes to show something; the cold start benchmark waits for this line.
  if (!firstFrameShown_) {
    firstFrameShown_ = true;
    LogInfo("first frame shown " + std::to_string(std::lround((WallClockSeconds() - madeAt_) * 1e3)) +
            " ms after the engine was made");
  }
}

// A minimised game keeps quiet; the window's shape is remembered for the next start.
void Engine::FollowWindow() {
  SdlWindow& window = renderer_->Window();
  audio_->SetMuted(window.Minimised());
  if (auto shape = window.TakeShapeChange(); shape && options_.rememberWindow)
    WindowSettings::Remember(PlayerPrefs(), *shape);
}

void Engine::WatchReplay(Replay replay, ReplayReturn back) {
  wanted_ = std::make_unique<Watching>(std::move(replay), std::move(back));
}

void Engine::FollowReplay() {
  if (watching_) {
    // A scene change of the replay's own is where its recording ended.
    if (pendingScene_ || leaveReplay_ || quitRequested_ || watching_->playback.Done()) EndWatching(!quitRequested_);
  } else if (wanted_ && !quitRequested_) {
    BeginWatching();
  }
  wanted_.reset();
}

void Engine::BeginWatching() {
  watching_ = std::move(wanted_);
  pendingScene_.reset();
  leaveReplay_ = false;
  if (recorder_) recorder_->Finish();  // the screen's own take; nothing is recorded while a replay plays
  ClearScene();                        // with the player's store: what objects do as they go is kept
  watching_->playerPrefs = std::move(prefs_);
  prefs_ = std::make_unique<Prefs>();
  prefs_->KeepInMemory();
  Service<Prefs>::Provide(prefs_.get());
  watching_->playerUi = std::make_unique<UiSystem>(content_);
  if (!windowInput_) windowInput_ = std::make_unique<Input>();
  // Clocks as a game that has just started has them, as a replay played on its own has them: the
  // time scale the last screen left would change the first frame's physics. Frames count on.
  watching_->playerTime = std::exchange(time_, TimeState{});
  time_.frameCount = watching_->playerTime.frameCount;
  try {
    StartReplayedScene(
        watching_->playback.Played(), [this] { Boot(); }, "the replay");
    const std::string& overlay = watching_->back.overlay;
    if (!overlay.empty()) watching_->overlay = Instantiate(TemplateRef{overlay, templates_.Load(overlay)});
  } catch (const DataError& e) {
    LogError("the replay cannot be played: " + e.Message());
    EndWatching(true);
  }
}

void Engine::EndWatching(bool back) {
  std::unique_ptr<Watching> ended = std::move(watching_);
  pendingScene_.reset();
  leaveReplay_ = false;
  ClearScene();  // on the copy: what the replay's objects do as they go stays there
  std::unique_ptr<Prefs> copy = std::exchange(prefs_, std::move(ended->playerPrefs));
  Service<Prefs>::Provide(prefs_.get());
  copy.reset();
  const int64_t frames = time_.frameCount;
  time_ = ended->playerTime;
  time_.frameCount = frames;
  if (!options_.playingReplay) windowInput_.reset();
  if (!back) return;
  try {
    Boot();
    ended->back.restore();
    LoadSceneNow(ended->back.scene);
  } catch (const DataError& e) {
    fatalDataError_ = e.Message();
    LogError(e.Message());
    quitRequested_ = true;
  }
}

Prefs& Engine::PlayerPrefs() { return watching_ ? *watching_->playerPrefs : *prefs_; }

void Engine::LoadPendingScene() {
  if (!pendingScene_) return;
  std::string name = *pendingScene_;
  std::optional<uint64_t> seed = pendingSeed_;
  pendingScene_.reset();
  pendingSeed_.reset();
  try {
    LoadSceneNow(name, seed);
  } catch (const DataError& e) {
    fatalDataError_ = e.Message();
    LogError(e.Message());
    quitRequested_ = true;
  }
}

// A window remembers the change through FollowWindow, as when F11 switches it.
void Engine::SetFullscreen(bool fullscreen) {
  options_.fullscreen = fullscreen;
  if (renderer_) renderer_->Window().SetFullscreen(fullscreen);
}

bool Engine::Fullscreen() const {
  return renderer_ ? renderer_->Window().Fullscreen() : options_.fullscreen.value_or(false);
}

void Engine::RunFrames(int64_t count) {
  for (int64_t i = 0; i < count && !quitRequested_; ++i) Frame();
}

void Engine::RunUntilQuit() {
  while (!quitRequested_) {
    Frame();
    WaitForFrameTurn();
  }
}

// A window whose presents do not wait for the screen (no vertical sync, as on a virtual
// display) would otherwise draw frames nobody sees at the cost of whole cores.
void Engine::WaitForFrameTurn() {
  if (renderer_) renderer_->Window().WaitForFrameTurn();
}

// ---- scene helpers ------------------------------------------------------------------------

void LoadScene(const std::string& name) { Engine::Current().RequestSceneLoad(name); }
bool SceneExists(const std::string& name) {
  return Content::SafeName(name) && std::filesystem::is_regular_file(Engine::Current().content().ScenePath(name));
}
const std::string& ActiveSceneName() { return Engine::Current().ActiveSceneName(); }
void QuitApplication() { Engine::Current().Quit(); }

}  // namespace eng
