/*
 * Checks how the text cache treats font files, by requesting the word "Hello" and watching open
 * descriptors and null results. The fixture gives each test a software renderer and a temporary
 * content folder with one font in it. Each cache is local to its test body, so it is gone before
 * TearDown destroys its renderer.
 */
#include "engine/render/internal/TextCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "EngineFixture.h"
#include "engine/core/Content.h"

namespace {

namespace fs = std::filesystem;

// Counts the entries of /proc/self/fd, so Linux only. The descriptor that lists the folder is
// counted too, but equally in every call, so differences are exact.
std::size_t OpenFiles() {
  const fs::directory_iterator descriptors("/proc/self/fd");
  return static_cast<std::size_t>(std::distance(fs::begin(descriptors), fs::end(descriptors)));
}

/// Text drawn into memory by SDL's software renderer, in a font copied from the game's.
class TextCacheTest : public testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    fs::create_directories(content_.Root() / "assets/fonts");
    CopyFont("Label.ttf");
  }
  void TearDown() override {
    // The renderer draws into the surface's pixels, so it goes first.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  void CopyFont(const std::string& name) const {
    fs::copy_file(fs::path(TILTBLADE_SOURCE_DIR) / "assets/fonts/Lato-Regular.ttf",
                  content_.Root() / "assets/fonts" / name);
  }
  static eng::TextCache::Request Hello(const char* font, int pixelSize) {
    return {font, pixelSize, 0, 0, eng::HorizontalAlignment::left, "Hello"};
  }

  test::TempContent content_;
  // Built from content_.Root(), so it must stay declared after content_.
  eng::Content content{content_.Root()};
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

// Opened again for every new size, the fonts of 400 window sizes took over a hundred files.
TEST_F(TextCacheTest, OneOpenFilePerFontWhateverTheSizes) {
  eng::TextCache cache(renderer_, content);
  const std::size_t before = OpenFiles();
  int smallest = 0, largest = 0;
  for (int size = 10; size <= 60; ++size) {
    const auto* raster = cache.Get(Hello("Label.ttf", size));
    ASSERT_NE(raster, nullptr) << size;
    if (size == 10) smallest = raster->height;
    largest = raster->height;
  }
  EXPECT_LE(OpenFiles(), before + 1);
  // The size grows sixfold, from 10 to 60; asking for over four times the height leaves room for
  // rounding.
  EXPECT_GT(largest, 4 * smallest) << "each size is made from the one open file";
}

TEST_F(TextCacheTest, AFontThatWouldNotOpenIsTriedAgainLater) {
  eng::TextCache cache(renderer_, content);
  EXPECT_EQ(cache.Get(Hello("Late.ttf", 20)), nullptr);
  CopyFont("Late.ttf");
  EXPECT_EQ(cache.Get(Hello("Late.ttf", 20)), nullptr) << "not at once: a missing font is not looked for every frame";
  int frames = 0;
  // Get runs before each EndFrame, so frames counts the frames ended before the font loaded, and
  // reaches 1000 only if it never did.
  for (; frames < 1000 && !cache.Get(Hello("Late.ttf", 20)); ++frames) cache.EndFrame();
  EXPECT_LT(frames, 1000);
}

}  // namespace
