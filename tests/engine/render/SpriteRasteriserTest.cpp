#include <SDL.h>
#include <gtest/gtest.h>

#include <set>

#include "EngineFixture.h"
#include "engine/render/SpriteRasteriser.h"

namespace {

const char* const SQUARE =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50"><rect width="100" height="50" fill="#00ff00"/></svg>)";

// Jobs go to the worker from the frame thread and come back, each once, at the size asked for.
TEST(SpriteRasteriserTest, RasterisesEveryJobOnceOnItsThread) {
  test::TempContent content;
  content.Write("assets/sprites/square.svg", SQUARE);
  const std::string file = (content.Root() / "assets/sprites/square.svg").string();
  std::set<int> steps;
  {
    eng::SpriteRasteriser rasteriser;
    for (int step = 0; step < 4; ++step) rasteriser.Request({"square", step, file, 100 << step, 50 << step});
    rasteriser.Request({"missing", 9, file + ".gone", 10, 10});
    rasteriser.WaitUntilIdle();
    for (eng::SpriteRasteriser::Result& result : rasteriser.TakeFinished()) {
      if (result.job.sprite == "missing") {
        EXPECT_EQ(result.surface, nullptr) << "a file that cannot be read gives no surface";
        continue;
      }
      ASSERT_NE(result.surface, nullptr);
      EXPECT_EQ(result.surface->w, 100 << result.job.step);
      EXPECT_EQ(result.surface->h, 50 << result.job.step);
      EXPECT_TRUE(steps.insert(result.job.step).second) << "each job comes back once";
      SDL_FreeSurface(result.surface);
    }
    EXPECT_TRUE(rasteriser.TakeFinished().empty());
    // Work still queued when the rasteriser goes is dropped, not leaked or waited for long.
    for (int i = 0; i < 20; ++i) rasteriser.Request({"square", 5, file, 800, 400});
  }
  EXPECT_EQ(steps.size(), 4u);
}

}  // namespace
