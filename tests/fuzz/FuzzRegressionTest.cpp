#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Harnesses.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

/// Every input the fuzzers once crashed or hung on, and the hand-made seeds, replayed through the
/// same entry points: each must now end normally (the ASan build checks them for memory faults).
TEST(FuzzRegressionTest, SavedInputsRunCleanly) {
  int replayed = 0;
  for (const std::string& name : fuzz::Names()) {
    for (const char* kind : {"regressions", "seeds"}) {
      const fs::path folder = fs::path(TILTBLADE_SOURCE_DIR) / "fuzz" / kind / name;
      if (!fs::is_directory(folder)) continue;
      for (const auto& entry : fs::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(in), {});
        fuzz::Find(name)(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        ++replayed;
      }
    }
  }
  fuzz::Finish();
  eng::SetLogQuiet(false);
  EXPECT_GT(replayed, 0);
}

}  // namespace
