#include <benchmark/benchmark.h>

#include "app/Simulator.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace {

/// Whole matches of two computer opponents in the real fight scene, headless, on one core.
/// The rate counter is game seconds simulated per real second.
void SimulateMatches(benchmark::State& state, ControllerKind p1, ControllerKind p2) {
  eng::SetLogQuiet(true);
  eng::Engine engine(Simulator::EngineOptionsFor(TILTBLADE_SOURCE_DIR));
  engine.Boot();
  Simulator simulator(engine, {p1, {}, {}}, {p2, {}, {}});
  double gameSeconds = 0;
  uint64_t seed = 1;
  for (auto _ : state) gameSeconds += simulator.PlayMatch(seed++).seconds;
  state.counters["gameSecondsPerSecond"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  state.counters["matchesPerSecond"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_SimulateAdvancedAgainstBasic(benchmark::State& state) {
  SimulateMatches(state, ControllerKind::advancedAIController, ControllerKind::basicAIController);
}
BENCHMARK(BM_SimulateAdvancedAgainstBasic)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_SimulateBasicAgainstEmpty(benchmark::State& state) {
  SimulateMatches(state, ControllerKind::basicAIController, ControllerKind::emptyController);
}
BENCHMARK(BM_SimulateBasicAgainstEmpty)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
