#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdlib>

#include "app/Simulator.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

// The time Box2D itself spends stepping, summed over every world of the process. A bare Box2D
// world of the same bodies, contacts and sleep would spend exactly this: it is the same world's
// steps, timed from within the run they are part of. Box2D is a shared library reached through
// its symbol table, where the program's own definition comes first; this one passes the call on
// to the library's and times it.
namespace {
double boxStepSeconds = 0;
}  // namespace

void b2World::Step(float timeStep, int32 velocityIterations, int32 positionIterations) {
  using LibraryStep = void (*)(b2World*, float, int32, int32);
  static const auto library = [] {
    auto step = reinterpret_cast<LibraryStep>(dlsym(RTLD_NEXT, "_ZN7b2World4StepEfii"));
    if (!step) std::abort();  // no Box2D library to pass the step on to
    return step;
  }();
  const auto start = std::chrono::steady_clock::now();
  library(this, timeStep, velocityIterations, positionIterations);
  boxStepSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

namespace {

constexpr int KATANA = 0, MASTER_SHURIKEN = 19, SHADOW_TWINS = 20;

/// Whole matches of two computer opponents in the real fight scene, headless, on one core.
/// Counters: game seconds simulated per processor second; the same for the Box2D steps alone
/// (bare Box2D's speed on these worlds); and the simulator's time over Box2D's.
void SimulateMatches(benchmark::State& state, Simulator::Side p1, Simulator::Side p2) {
  eng::SetLogQuiet(true);
  eng::Engine engine(Simulator::EngineOptionsFor(TILTBLADE_SOURCE_DIR));
  engine.Boot();
  Simulator simulator(engine, p1, p2);
  double gameSeconds = 0, matchSeconds = 0, boxSeconds = 0;
  uint64_t seed = 1;
  for (auto _ : state) {
    const double boxBefore = boxStepSeconds;
    const auto start = std::chrono::steady_clock::now();
    gameSeconds += simulator.PlayMatch(seed++).seconds;
    matchSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    boxSeconds += boxStepSeconds - boxBefore;
  }
  state.counters["gameSecondsPerSecond"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  state.counters["matchesPerSecond"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  if (boxSeconds <= 0) return;
  // Both sides of the ratio are clock time inside the same matches, so a busy machine slows
  // both alike; the bare rate is the simulator's own rate (per processor second, as the first
  // counter) scaled by it.
  const double overBare = matchSeconds / boxSeconds;
  state.counters["simulatorOverBare"] = overBare;
  state.counters["bareGameSecondsPerSecond"] = benchmark::Counter(gameSeconds * overBare, benchmark::Counter::kIsRate);
}

void BM_SimulateAdvancedAgainstBasic(benchmark::State& state) {
  const int weapon = static_cast<int>(state.range(0));
  SimulateMatches(state, {ControllerKind::advancedAIController, weapon, {}},
                  {ControllerKind::basicAIController, weapon, {}});
}
BENCHMARK(BM_SimulateAdvancedAgainstBasic)
    ->ArgName("weapon")
    ->Arg(KATANA)
    ->Arg(SHADOW_TWINS)
    ->Arg(MASTER_SHURIKEN)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);

void BM_SimulateBasicAgainstEmpty(benchmark::State& state) {
  SimulateMatches(state, {ControllerKind::basicAIController, {}, {}}, {ControllerKind::emptyController, {}, {}});
}
BENCHMARK(BM_SimulateBasicAgainstEmpty)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
