#include <SDL.h>
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "EngineFixture.h"
#include "engine/render/internal/SpriteRasteriser.h"

namespace {

const char* const SQUARE =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50"><rect width="100" height="50" fill="#00ff00"/></svg>)";

// Jobs go to the worker from the frame thread and come back, each once, at the size asked for.
TEST(SpriteRasteriserTest, RasterisesEveryJobOnceOnItsThread) {
  test::TempContent content;
  content.Write("assets/sprites/square.svg", SQUARE);
  eng::SpriteMetrics::Info square, missing;
  square.file = (content.Root() / "assets/sprites/square.svg").string();
  missing.file = square.file + ".gone";
  std::set<int> steps;
  {
    eng::SpriteRasteriser rasteriser;
    for (int step = 0; step < 4; ++step) rasteriser.Request({&square, step, 100 << step, 50 << step});
    rasteriser.Request({&missing, 9, 10, 10});
    rasteriser.WaitUntilIdle();
    std::vector<eng::SpriteRasteriser::Result> results;
    rasteriser.TakeFinished(results);
    for (eng::SpriteRasteriser::Result& result : results) {
      if (result.job.sprite == &missing) {
        EXPECT_EQ(result.surface, nullptr) << "a file that cannot be read gives no surface";
        continue;
      }
      ASSERT_NE(result.surface, nullptr);
      EXPECT_EQ(result.surface->w, 100 << result.job.step);
      EXPECT_EQ(result.surface->h, 50 << result.job.step);
      EXPECT_TRUE(steps.insert(result.job.step).second) << "each job comes back once";
      SDL_FreeSurface(result.surface);
    }
    rasteriser.TakeFinished(results);
    EXPECT_TRUE(results.empty());
    // Work still queued when the rasteriser goes is dropped, not leaked or waited for long.
    for (int i = 0; i < 20; ++i) rasteriser.Request({&square, 5, 800, 400});
  }
  EXPECT_EQ(steps.size(), 4u);
}

}  // namespace

// The longest run of wholly opaque rows: where a sprite hides what is behind it.
TEST(SpriteRasteriserTest, FindsTheLongestRunOfOpaqueRows) {
  struct Case {
    const char* what;
    std::vector<Uint8> rowAlphas;  // one alpha for each row; a 255 row has one see-through pixel if 254
    int first, count;
  };
  const Case cases[] = {
      {"wholly opaque", {255, 255, 255, 255}, 0, 4},
      {"opaque below a see-through top", {0, 128, 255, 255}, 2, 2},
      {"the longer of two runs", {255, 0, 255, 255, 255, 10}, 2, 3},
      {"one see-through pixel spoils its row", {255, 254, 255}, 0, 1},
      {"nothing opaque", {0, 40, 250}, 0, 0},
  };
  for (const Case& c : cases) {
    const int height = static_cast<int>(c.rowAlphas.size()), width = 3;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    for (int y = 0; y < height; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
      const Uint8 alpha = c.rowAlphas[static_cast<size_t>(y)];
      for (int x = 0; x < width; ++x) row[x] = (alpha == 254 && x != 1 ? 255u : alpha) << 24 | 0x00ff00;
    }
    const eng::SpriteRasteriser::OpaqueRows rows = eng::SpriteRasteriser::OpaqueRowsOf(surface);
    EXPECT_EQ(rows.count, c.count) << c.what;
    EXPECT_EQ(rows.first, c.first) << c.what;
    SDL_FreeSurface(surface);
  }
}
