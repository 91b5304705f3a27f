#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "FightBench.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "fighter/Ninja.h"
#include "match/CameraTracker.h"

// The game in a real window: start-up, frame times while the camera zooms, and the processor
// time a fight and an idle Home take at 60 frames per second, at 1280x720 and 1920x1080.
// Skipped without a display.
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The process's largest resident size so far (run the benchmark alone for a fight's figure).
double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;  // kilobytes on Linux
}

/// From opening the window to the end of the first frame of Home (counter firstFrameMs).
void BM_WindowedFirstHomeFrame(benchmark::State& state) {
  if (!bench::HaveDisplay()) return state.SkipWithError("no display");
  std::vector<double> samples;
  for (auto _ : state) {
    auto start = Clock::now();
    auto engine = bench::BootedEngine(1280, 720);
    engine->LoadSceneNow("Home");
    engine->Frame();
    samples.push_back(SecondsSince(start));
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["firstFrameMs"] = bench::Percentile(samples, 0.5) * 1e3;
}
BENCHMARK(BM_WindowedFirstHomeFrame)->Iterations(7)->Unit(benchmark::kMillisecond);

/// A new game process in a window at 1280x720, from its start to its first present: loading
/// the libraries, the boot, the renderer and the first frame, told by the game's log line. The
/// teardown after it is not counted (counter coldStartMs, the median).
void BM_WindowedColdStart(benchmark::State& state) {
  if (!bench::HaveDisplay()) return state.SkipWithError("no display");
  const std::string folder = "/tmp/tiltblade-cold-start-" + std::to_string(getpid());
  const std::string command = "SDL_AUDIODRIVER=dummy exec '" TILTBLADE_BINARY "' --windowed --frames 1 --data-dir '" +
                              folder + "' 2>&1 >/dev/null";
  std::vector<double> samples;
  for (auto _ : state) {
    auto start = Clock::now();
    FILE* log = popen(command.c_str(), "r");
    if (!log) return state.SkipWithError("the game did not start");
    std::optional<double> shown;
    char line[512];
    while (std::fgets(line, sizeof line, log))
      if (!shown && std::strstr(line, "first frame shown")) shown = SecondsSince(start);
    if (pclose(log) != 0 || !shown) return state.SkipWithError("the game showed no frame");
    samples.push_back(*shown);
  }
  std::filesystem::remove_all(folder);
  state.counters["coldStartMs"] = bench::Percentile(samples, 0.5) * 1e3;
}
BENCHMARK(BM_WindowedColdStart)->Iterations(9)->Unit(benchmark::kMillisecond);

/// A computer fight with the camera swept through a zoom of four to one and back every four
/// seconds, as fast as frames come: the frame thread's time per frame, and its own work in it
/// (ownWork: without the wait inside the window's present).
void BM_WindowedFightZooming(benchmark::State& state) {
  if (!bench::HaveDisplay()) return state.SkipWithError("no display");
  constexpr int FRAMES_INTO_FIGHT = 60;
  auto engine = bench::BootedEngine(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  bench::StartComputerFight(*engine, FRAMES_INTO_FIGHT);
  if (auto* tracker = engine->scene().FindObjectOfType<CameraTracker>()) tracker->SetEnabled(false);
  eng::Camera* camera = eng::Camera::MainIn(engine->scene());
  std::vector<double> frames, ownWork;
  int frame = 0;
  for (auto _ : state) {
    const double phase = 2 * M_PI * frame++ / 240.0;
    if (camera) camera->orthographicSize = static_cast<float>(10 + 6 * std::sin(phase));
    const double presentBefore = engine->renderer()->SecondsInPresent();
    auto start = Clock::now();
    engine->Frame();
    frames.push_back(SecondsSince(start));
    ownWork.push_back(frames.back() - (engine->renderer()->SecondsInPresent() - presentBefore));
  }
  state.counters["p50FrameMs"] = bench::Percentile(frames, 0.5) * 1e3;
  state.counters["p99FrameMs"] = bench::Percentile(frames, 0.99) * 1e3;
  state.counters["p999FrameMs"] = bench::Percentile(frames, 0.999) * 1e3;
  state.counters["maxFrameMs"] = bench::Percentile(frames, 1.0) * 1e3;
  state.counters["p50OwnWorkMs"] = bench::Percentile(ownWork, 0.5) * 1e3;
  state.counters["p999OwnWorkMs"] = bench::Percentile(ownWork, 0.999) * 1e3;
}
BENCHMARK(BM_WindowedFightZooming)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Iterations(2400)
    ->Unit(benchmark::kMillisecond);

/// What a run of frames held to 60 per second cost: processor time of the whole process (every
/// thread, the GL library's too) per second of wall time, frames per second, and the share of
/// frames that missed their slot.
struct PacedRun {
  double cores, framesPerSecond, lateShare;
};

PacedRun RunAt60(benchmark::State& state, eng::Engine& engine) {
  constexpr std::chrono::microseconds SLOT(16667);
  const double cpuBefore = ProcessCpuSeconds();
  const auto start = Clock::now();
  auto next = start;
  long late = 0, frames = 0;
  for (auto _ : state) {
    engine.Frame();
    ++frames;
    next += SLOT;
    if (Clock::now() > next) {
      ++late;
      next = Clock::now();
    }
    std::this_thread::sleep_until(next);
  }
  const double seconds = SecondsSince(start);
  return {(ProcessCpuSeconds() - cpuBefore) / seconds, static_cast<double>(frames) / seconds,
          static_cast<double>(late) / static_cast<double>(frames)};
}

void Report(benchmark::State& state, const PacedRun& run) {
  state.counters["cores"] = run.cores;
  state.counters["framesPerSecond"] = run.framesPerSecond;
  state.counters["lateShare"] = run.lateShare;
}

/// A screen that should stand still, held to 60 frames per second: its cores and the share of
/// its frames that were drawn (drawnShare).
void ReportSettledAt60(benchmark::State& state, eng::Engine& engine) {
  const int64_t shownBefore = engine.renderer()->FramesShown();
  Report(state, RunAt60(state, engine));
  state.counters["drawnShare"] =
      static_cast<double>(engine.renderer()->FramesShown() - shownBefore) / static_cast<double>(state.iterations());
}

/// A computer fight held to 60 frames per second: cores, late frames and the peak resident
/// memory (the process's: run one size alone, --benchmark_filter=.*/1920/1080, for its own).
void BM_WindowedFightCoresAt60(benchmark::State& state) {
  if (!bench::HaveDisplay()) return state.SkipWithError("no display");
  constexpr int FRAMES_INTO_FIGHT = 60;
  auto engine = bench::BootedEngine(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  bench::StartComputerFight(*engine, FRAMES_INTO_FIGHT);
  Report(state, RunAt60(state, *engine));
  state.counters["peakResidentMB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_WindowedFightCoresAt60)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Iterations(1200)
    ->Unit(benchmark::kMillisecond);

/// A computer fight at 1920x1080 paused with Escape, once the pause menu has settled: the
/// cores it costs at 60 frames per second and the share of its frames that were drawn.
void BM_WindowedPausedFightCoresAt60(benchmark::State& state) {
  if (!bench::HaveDisplay()) return state.SkipWithError("no display");
  constexpr int FRAMES_INTO_FIGHT = 60, SETTLING_FRAMES = 60;
  auto engine = bench::BootedEngine(1920, 1080);
  bench::StartComputerFight(*engine, FRAMES_INTO_FIGHT);
  engine->input().KeyEvent("Escape", true);
  engine->Frame();
  engine->input().KeyEvent("Escape", false);
  engine->RunFrames(SETTLING_FRAMES);
  ReportSettledAt60(state, *engine);
}
BENCHMARK(BM_WindowedPausedFightCoresAt60)->Iterations(300)->Unit(benchmark::kMillisecond);

/// A menu scene at 1920x1080 left alone (Home, GameOver), held to 60 frames per second, once its
/// first second has passed (the sprites rasterised at their sizes): the cores an idle menu
/// costs, and the share of its frames that were drawn (drawnShare).
void BM_WindowedIdleMenuCoresAt60(benchmark::State& state, const char* scene) {
  if (!bench::HaveDisplay()) return state.SkipWithError("no display");
  constexpr int SETTLING_FRAMES = 60;
  auto engine = bench::BootedEngine(1920, 1080);
  engine->LoadSceneNow(scene);
  engine->RunFrames(SETTLING_FRAMES);
  ReportSettledAt60(state, *engine);
}
/// The game-over screen as a fight reaches it (the second fighter beaten), once it has settled:
/// the cores it costs at 60 frames per second and the share of its frames that were drawn.
void BM_WindowedGameOverAfterFightCoresAt60(benchmark::State& state) {
  if (!bench::HaveDisplay()) return state.SkipWithError("no display");
  constexpr int FRAMES_INTO_FIGHT = 60, SETTLING_FRAMES = 60, MOST_FRAMES_TO_GAME_OVER = 100'000;
  auto engine = bench::BootedEngine(1920, 1080);
  bench::StartComputerFight(*engine, FRAMES_INTO_FIGHT);
  std::vector<Ninja*> fighters = engine->scene().FindObjectsOfType<Ninja>();
  if (fighters.size() < 2) return state.SkipWithError("the fight has no second fighter");
  fighters[1]->TakeDamage(fighters[1]->startingHealth * 1000);
  for (int i = 0; i < MOST_FRAMES_TO_GAME_OVER && engine->ActiveSceneName() != "GameOver"; ++i) engine->Frame();
  if (engine->ActiveSceneName() != "GameOver") return state.SkipWithError("the fight did not end");
  engine->RunFrames(SETTLING_FRAMES);
  ReportSettledAt60(state, *engine);
}
BENCHMARK(BM_WindowedGameOverAfterFightCoresAt60)->Iterations(300)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(BM_WindowedIdleMenuCoresAt60, Home, "Home")->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowedIdleMenuCoresAt60, GameOver, "GameOver")->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
