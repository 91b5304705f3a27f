#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "FightBench.h"
#include "engine/runtime/Engine.h"

// Counts every allocation of the program, so that a steady frame can be shown to make none.
// The compiler sees malloc paired with operator delete once these are inlined; they are the
// replacement pair, so the warning does not apply.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

/// Allocations per frame of a computer fight once it is under way, headless and, when there is
/// a display, drawn in a window. Counters: allocationsPerFrame over all frames;
/// allocationsPerSteadyFrame over the frames that made no new object (hit effects and crates
/// are built from their templates) and loaded no scene, whose goal is 0; steadyFrames, the
/// share of those.
void CountFightFrameAllocations(benchmark::State& state, int width, int height) {
  constexpr int FRAMES_INTO_FIGHT = 300;
  auto engine = bench::BootedEngine(width, height);
  bench::StartComputerFight(*engine, FRAMES_INTO_FIGHT);
  long frames = 0, steadyFrames = 0, steadyAllocations = 0;
  const long before = allocations.load();
  for (auto _ : state) {
    const size_t objects = engine->scene().Objects().size();
    const std::string scene = engine->ActiveSceneName();
    const long allocationsBefore = allocations.load();
    engine->Frame();
    ++frames;
    if (engine->scene().Objects().size() > objects || engine->ActiveSceneName() != scene) continue;
    ++steadyFrames;
    steadyAllocations += allocations.load() - allocationsBefore;
  }
  auto per = [](long count, long of) { return of ? static_cast<double>(count) / static_cast<double>(of) : 0.0; };
  state.counters["allocationsPerFrame"] = per(allocations.load() - before, frames);
  state.counters["allocationsPerSteadyFrame"] = per(steadyAllocations, steadyFrames);
  state.counters["steadyFrames"] = per(steadyFrames, frames);
}

void BM_FightFrameAllocationsHeadless(benchmark::State& state) { CountFightFrameAllocations(state, 0, 0); }
BENCHMARK(BM_FightFrameAllocationsHeadless)->Iterations(1200);

void BM_FightFrameAllocationsWindowed(benchmark::State& state) {
  if (!bench::HaveDisplay()) return state.SkipWithError("no display");
  CountFightFrameAllocations(state, 1920, 1080);
}
BENCHMARK(BM_FightFrameAllocationsWindowed)->Iterations(600);

}  // namespace
