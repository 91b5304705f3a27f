#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "FightBench.h"
#include "engine/prefs/Prefs.h"

namespace {

// One save point's worth of work: 100 changed keys written in one transaction. The frame
// thread only hands the changes over (counter frameThreadUs); the worker writes them (writeUs).
void BM_PrefsFlushOf100ChangedKeys(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "prefs-bench-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("cannot create a temporary folder");
    return;
  }
  {
    eng::Prefs prefs;
    if (!prefs.Open(folder)) {
      state.SkipWithError("cannot open the store");
    } else {
      int generation = 0;
      bench::PairedTimer timer;
      for (auto _ : state) {
        ++generation;
        for (int key = 0; key < 100; ++key) prefs.SetInt("W" + std::to_string(key) + "L", generation);
        timer.TimeFirst([&] {
          if (!prefs.Flush()) state.SkipWithError("flush failed");
        });
        timer.TimeSecond([&] {
          if (!prefs.WaitUntilWritten()) state.SkipWithError("write failed");
        });
      }
      state.counters["frameThreadUs"] = timer.FirstMedian() * 1e6;
      state.counters["writeUs"] = timer.SecondMedian() * 1e6;
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PrefsFlushOf100ChangedKeys);

}  // namespace
