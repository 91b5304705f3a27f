#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/prefs/Prefs.h"

namespace {

// One save point's worth of work: 100 changed keys written in one transaction.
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
      for (auto _ : state) {
        ++generation;
        for (int key = 0; key < 100; ++key) prefs.SetInt("W" + std::to_string(key) + "L", generation);
        if (!prefs.Flush()) state.SkipWithError("flush failed");
      }
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PrefsFlushOf100ChangedKeys);

}  // namespace
