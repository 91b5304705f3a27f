#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/net/LossyRelay.h"
#include "online/OnlineRun.h"

namespace {

constexpr int FIGHT_FRAMES = 1200;  // 20 s of a fight at 60 frames a second

/// One online fight of two headless games over a poor loopback line: rttMs added to the round
/// trip (half each way, a tenth of it as jitter) and lossPercent of the packets lost each way.
/// Counters: the input delay chosen, the frames per second the host held, and the frames it
/// spent waiting for the other side, per minute.
void OnlineFight(benchmark::State& state) {
  const auto rttMs = state.range(0), lossPercent = state.range(1);
  for (auto _ : state) {
    test::OnlinePair pair("bench-" + std::to_string(rttMs) + "-" + std::to_string(lossPercent));
    const auto oneWay = std::chrono::microseconds(rttMs * 500);
    auto relay =
        eng::LossyRelay::Start(pair.Port(), {static_cast<double>(lossPercent) / 100.0, oneWay, oneWay / 10, 3});
    if (!relay) {
      state.SkipWithError(relay.Error().message.c_str());
      return;
    }
    const std::string frames = "--frames " + std::to_string(FIGHT_FRAMES);
    auto host = pair.Host(test::OnlineFightKeys(1), "--seed 5 " + frames);
    auto joiner = test::RunGame(pair.JoinArguments(test::OnlineFightKeys(2), frames, relay.Value()->Port()));
    auto hosted = host.get();
    nlohmann::json result = test::OnlineResult(hosted);
    if (!result.is_object() || result.value("online", "") != "stopped") {
      state.SkipWithError(("the online fight did not run: " + hosted.output).c_str());
      return;
    }
    state.counters["delayFrames"] = result["delay"].get<double>();
    state.counters["roundTripMs"] = result["roundTripMs"].get<double>();
    state.counters["framesPerSecond"] = result["framesPerSecond"].get<double>();
    state.counters["framesHeldPerMinute"] = result["framesHeldPerMinute"].get<double>();
  }
}

}  // namespace

BENCHMARK(OnlineFight)
    ->ArgsProduct({{0, 50, 100, 200}, {0, 10}})
    ->ArgNames({"addedRttMs", "lossPercent"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
