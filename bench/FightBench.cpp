/*
 * Gives the benchmarks a repeatable subject: an engine booted with fixed options and seed, then a
 * fight stepped frame by frame until its countdown is gone. Percentile turns the collected timings
 * into figures.
 */
#include "FightBench.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "match/Countdown.h"
#include "match/FightSetup.h"

namespace bench {

std::unique_ptr<eng::Engine> BootedEngine(int width, int height) {
  eng::SetLogQuiet(true);
  eng::EngineOptions options;
  options.contentRoot = TILTBLADE_SOURCE_DIR;
  options.memoryPrefs = true;
  options.seed = 1;
  if (width > 0) {
    options.headless = false;
    options.windowWidth = width;
    options.windowHeight = height;
  }
  auto engine = std::make_unique<eng::Engine>(options);
  engine->Boot();
  return engine;
}

void StartComputerFight(eng::Engine& engine, int frames) {
  // The controllers are chosen in the shared FightSetup service before the scene is loaded.
  FightSetup* state = &eng::Service<FightSetup>::Get();
  state->sides[0].controller = ControllerKind::advancedAIController;
  state->sides[1].controller = ControllerKind::basicAIController;
  engine.LoadSceneNow("Hills");
  // The countdown waits in real time, and a window redraws nothing while it stands still, so
  // windowed frames count it down only as the clock allows.
  constexpr int MOST_COUNTDOWN_FRAMES = 10'000'000;
  for (int i = 0; i < MOST_COUNTDOWN_FRAMES && engine.scene().FindObjectOfType<Countdown>(); ++i) engine.Frame();
  engine.RunFrames(frames);
}

bool HaveDisplay() {
  // An unset DISPLAY and an empty one both count as no display.
  const char* display = std::getenv("DISPLAY");
  return display && *display;
}

double Percentile(std::vector<double> samples, double share) {
  if (samples.empty()) return 0;
  // The index is cut down, not interpolated: 10 samples at 0.5 give 4.5, so index 4, the fifth
  // smallest. A share of 1 gives the largest.
  auto at = samples.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(samples.size() - 1));
  std::nth_element(samples.begin(), at, samples.end());
  return *at;
}

}  // namespace bench
