/*
 * Draws scenes with the real renderer into memory and checks pixels of saved screenshots, the
 * number of frames sent, and the sprite cache's bytes and raster count. The fixture runs two
 * things side by side: a headless engine holds the scene, physics and UI, and the test's own
 * offscreen Renderer draws them. Draw puts the world down first, then the UI, then presents, and
 * ColourAt turns a world point into a pixel of the result. The cache tests leave the scene out and
 * drive a SpriteCache of their own on the same SDL renderer, deciding themselves when a frame ends
 * and when the worker's rasters are waited for. Tests that read pixels through PngProbe skip when
 * ImageMagick is missing.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "EngineFixture.h"
#include "PngProbe.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/internal/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/internal/SpriteCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using eng::Vec2;

// 100x100 SVG pixels (one world unit): the left half red, the right half blue.
const char* const HALVES = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
<rect x="0" y="0" width="50" height="100" fill="#ff0000"/><rect x="50" y="0" width="50" height="100" fill="#0000ff"/></svg>)";
// Also written under names such as blue and big, where a test needs a further sprite and its
// colour does not matter.
const char* const GREEN =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100" fill="#00ff00"/></svg>)";

constexpr int WIDTH = 320, HEIGHT = 180;  // one world unit is 18 pixels with a camera size of 5

/// A headless engine for the scene, and a renderer of its own that draws into memory.
class OffscreenRenderTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    content_.Write("assets/sprites/test/halves.svg", HALVES);
    content_.Write("assets/sprites/test/green.svg", GREEN);
    StartEngine(content_.Root());
    eng::EngineOptions options;
    options.headless = false;
    options.offscreen = true;
    options.contentRoot = content_.Root();
    options.windowWidth = WIDTH;
    options.windowHeight = HEIGHT;
    renderer = std::make_unique<eng::Renderer>(options, engine->content());
    camera = Create("Camera")->AddComponent<eng::Camera>();
    // Black, so a pixel that nothing was drawn on reads as 0x000000.
    camera->backgroundColor = {0, 0, 0, 1};
  }
  void TearDown() override {
    // The renderer was built on the engine's content, so it goes before the base fixture takes its
    // own parts down.
    renderer.reset();
    EngineFixture::TearDown();
  }
  // The name serves both the object and its picture: "test/halves" is the file
  // assets/sprites/test/halves.svg.
  eng::SpriteRenderer* Sprite(const std::string& name, Vec2 at) {
    eng::GameObject* object = Create(name);
    object->transform().SetPosition(at);
    auto* sprite = object->AddComponent<eng::SpriteRenderer>();
    sprite->sprite.name = name;
    return sprite;
  }
  /// Draws one frame and returns the colour at a world point as 0xRRGGBB.
  unsigned ColourAt(Vec2 world) {
    // World y points up and pixel y down, hence the minus. With 180 / 10 = 18 pixels a unit, the
    // point (-4.25, 0) becomes x = 160 - 76.5, cut to 83, and y = 90. The camera's position is not
    // taken into account, so once it has moved the point is relative to the camera.
    Vec2 pixel = Vec2{WIDTH * 0.5f, HEIGHT * 0.5f} + Vec2{world.x, -world.y} * (HEIGHT / 10.0f);
    return ColourAtPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  }
  // Saves the picture as the last Draw left it, so a test has to call Draw after each change
  // before it asks for a colour.
  unsigned ColourAtPixel(int x, int y) {
    auto shot = std::filesystem::path(content_.Root()) / "shot.png";
    std::string error;
    EXPECT_TRUE(renderer->SaveScreenshot(shot.string(), &error)) << error;
    // Stands for a pixel that could not be read, a value that none of the tests expects.
    return test::PngProbe::Pixel(shot, x, y).value_or(0xdeadbe);
  }
  void Draw(float alpha = 0) {
    renderer->DrawWorld(scene(), engine->physics(), alpha);
    // Comes after the world, because what is drawn later covers what is already there.
    engine->ui().Draw(scene(), renderer->Overlay());
    renderer->Present();
  }
  /// Draws until no frame is sent for a few tries: a sprite drawn at a new size gets its raster
  /// from the worker a little later, and that frame is sent too.
  void DrawUntilSettled() {
    // The tries are bounded, so a picture that keeps changing ends the loop after 200 draws, about
    // a second of sleeping, instead of hanging the test.
    constexpr int QUIET_DRAWS = 3, MOST_TRIES = 200;
    for (int quiet = 0, tries = 0; quiet < QUIET_DRAWS && tries < MOST_TRIES; ++tries) {
      const int64_t shown = renderer->FramesShown();
      Draw();
      // Any frame sent starts the count again, so the three quiet draws have to follow one
      // another.
      quiet = renderer->FramesShown() == shown ? quiet + 1 : 0;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  test::TempContent content_;
  std::unique_ptr<eng::Renderer> renderer;
  eng::Camera* camera = nullptr;
};

/// Which of red, green and blue clearly dominates, as 0xRRGGBB with only that channel full.
unsigned Dominant(unsigned colour) {
  // Leaves room for rounding and smoothed edges: 0xfa0503 becomes 0xff0000. A mix such as 0x808000
  // comes back as it is, so a failed check prints the real colour.
  unsigned r = colour >> 16 & 255, g = colour >> 8 & 255, b = colour & 255;
  if (r > 200 && g < 60 && b < 60) return 0xff0000;
  if (g > 200 && r < 60 && b < 60) return 0x00ff00;
  if (b > 200 && r < 60 && g < 60) return 0x0000ff;
  return colour;
}

TEST_F(OffscreenRenderTest, SpritesMirrorTurnAndStackInSortingOrder) {
  if (!test::PngProbe::Available()) GTEST_SKIP() << "ImageMagick is not installed; cannot read the pictures";
  // A sprite is one unit wide, so the points a quarter of a unit either side of its centre fall in
  // the middle of its red and blue halves.
  Sprite("test/halves", {-4, 0});
  Sprite("test/halves", {0, 0})->transform().SetLocalScale({-1, 1, 1});
  Sprite("test/halves", {4, 0})->flipX = true;
  Sprite("test/halves", {-4, -3})->transform().SetRotation(90);
  auto* top = Sprite("test/green", {0, -3});
  top->sortingOrder = 1;
  Sprite("test/halves", {0, -3});  // created later, drawn below
  Draw();

  EXPECT_EQ(Dominant(ColourAt({-4.25f, 0})), 0xff0000u) << "plain: red on the left";
  EXPECT_EQ(Dominant(ColourAt({-3.75f, 0})), 0x0000ffu);
  EXPECT_EQ(Dominant(ColourAt({-0.25f, 0})), 0x0000ffu) << "negative scale mirrors";
  EXPECT_EQ(Dominant(ColourAt({0.25f, 0})), 0xff0000u);
  EXPECT_EQ(Dominant(ColourAt({3.75f, 0})), 0x0000ffu) << "flipX mirrors";
  EXPECT_EQ(Dominant(ColourAt({-4, -3.25f})), 0xff0000u) << "a quarter turn counter-clockwise puts the left side down";
  EXPECT_EQ(Dominant(ColourAt({-4, -2.75f})), 0x0000ffu);
  EXPECT_EQ(Dominant(ColourAt({0, -3})), 0x00ff00u) << "the higher sorting order is on top";
  EXPECT_EQ(ColourAt({6, 4}), 0x000000u) << "the camera's background elsewhere";

  // Switched off: not drawn. The camera follows its object.
  top->SetEnabled(false);
  // The next check's point is relative to the camera: -1.25 with the camera at x = 1 is world x =
  // -0.25, in the left half of the sprite at (0, -3).
  camera->transform().SetPosition({1, 0});
  Draw();
  EXPECT_EQ(Dominant(ColourAt({-1.25f, -3})), 0xff0000u) << "the red half of the sprite below, seen from x = 1";
}

TEST_F(OffscreenRenderTest, BodiesAndWhatHangsBelowThemDrawBetweenPhysicsSteps) {
  if (!test::PngProbe::Available()) GTEST_SKIP() << "ImageMagick is not installed; cannot read the pictures";
  eng::GameObject* mover = Create("Mover");
  mover->transform().SetPosition({-2, 0});
  auto* body = mover->AddComponent<eng::Rigidbody2D>();
  body->bodyType = eng::Rigidbody2D::BodyType::kinematic;
  body->SetVelocity({50, 0});  // one unit per 0.02 s step
  // The rider has no body of its own, so it can only move smoothly if the blended pose of its
  // parent carries it.
  eng::GameObject* rider = Create("Rider", mover);
  rider->transform().SetLocalPosition({0, 2});
  rider->AddComponent<eng::SpriteRenderer>()->sprite.name = "test/halves";
  Frames(2);  // one physics step: from x = -2 to x = -1
  ASSERT_NEAR(mover->transform().Position().x, -1, 1e-3f);

  Draw(0);  // at the pose of the step before
  EXPECT_EQ(Dominant(ColourAt({-2.25f, 2})), 0xff0000u);
  EXPECT_EQ(Dominant(ColourAt({-1.75f, 2})), 0x0000ffu);
  // Halfway between the two steps the centre lies at x = -1.5, so red shows at -1.75, where blue
  // showed at alpha 0, and blue at -1.25.
  Draw(0.5f);
  EXPECT_EQ(Dominant(ColourAt({-1.75f, 2})), 0xff0000u);
  EXPECT_EQ(Dominant(ColourAt({-1.25f, 2})), 0x0000ffu);
}

TEST_F(OffscreenRenderTest, TheUiDrawsOverTheWorldInLayoutUnits) {
  if (!test::PngProbe::Available()) GTEST_SKIP() << "ImageMagick is not installed; cannot read the pictures";
  // 20 units square, more than the view of about 17.8 by 10, so green fills whatever the UI leaves
  // free.
  Sprite("test/green", {0, 0})->transform().SetLocalScale({20, 20, 1});
  eng::GameObject* canvas = Create("Canvas");
  canvas->AddComponent<eng::Canvas>();
  eng::GameObject* panel = Create("Panel", canvas);
  auto* rect = panel->AddComponent<eng::RectTransform>();
  rect->anchorMin = rect->anchorMax = rect->pivot = {1, 1};
  // The layout is thus 960 by 540 units, drawn at a third of that: the panel covers 160 by 90
  // pixels from (160, 90) on. Pixel (300, 170) lies inside it and (100, 100) outside.
  rect->sizeDelta = {480, 270};  // the bottom-right quarter of the layout
  panel->AddComponent<eng::Image>()->color = {0, 0, 1, 1};
  Draw();
  EXPECT_EQ(Dominant(ColourAtPixel(300, 170)), 0x0000ffu);
  EXPECT_EQ(Dominant(ColourAtPixel(100, 100)), 0x00ff00u);
}

TEST_F(OffscreenRenderTest, TextInAFontThatWillNotOpenIsLeftOutFrameAfterFrame) {
  content_.Write("assets/fonts/Broken.ttf", "not a font");
  eng::GameObject* label = Create("Label", Create("Canvas"));
  label->transform().Parent()->AddComponent<eng::Canvas>();
  label->AddComponent<eng::RectTransform>()->sizeDelta = {800, 200};
  auto* text = label->AddComponent<eng::Text>();
  text->font.file = "Broken.ttf";
  text->text = "Hello";
  for (int frame = 0; frame < 3; ++frame) Draw();  // the first one finds the font unreadable
  // Checked only here and not at the top, so that the three draws with the unreadable font run
  // even where pixels cannot be read.
  if (!test::PngProbe::Available()) return;
  EXPECT_EQ(ColourAtPixel(WIDTH / 2, HEIGHT / 2), 0u) << "nothing drawn but the background";
}

TEST_F(OffscreenRenderTest, OpaqueSpritesCoverWhatIsBehindAndBlendWhenTintedSeeThrough) {
  if (!test::PngProbe::Available()) GTEST_SKIP() << "ImageMagick is not installed; cannot read the pictures";
  Sprite("test/halves", {0, 0});
  eng::SpriteRenderer* green = Sprite("test/green", {0, 0});
  green->sortingOrder = 1;
  Draw();
  // Compared exactly, without Dominant: an opaque sprite must let nothing of the red below
  // through.
  EXPECT_EQ(ColourAt({-0.25f, 0}), 0x00ff00u) << "drawn without blending, the same as with";
  green->color.a = 0.5f;
  Draw();
  const unsigned mixed = ColourAt({-0.25f, 0});
  // Half of green's 255 over half of red's 255 gives about 128 in both channels; the tolerance of
  // 8 takes up rounding.
  EXPECT_NEAR(static_cast<int>(mixed >> 16 & 255), 128, 8) << std::hex << mixed << ": half the red below shows";
  EXPECT_NEAR(static_cast<int>(mixed >> 8 & 255), 128, 8) << std::hex << mixed;
  green->color.a = 1;
  Draw();
  EXPECT_EQ(ColourAt({-0.25f, 0}), 0x00ff00u) << "opaque again after the see-through tint";
}

// A large sprite's opaque rows are drawn without blending, its see-through top blends; the two
// parts meet without a seam, and a see-through tint blends it all.
TEST_F(OffscreenRenderTest, ALargeSpritesOpaqueBandCoversAndItsSeeThroughTopBlends) {
  if (!test::PngProbe::Available()) GTEST_SKIP() << "ImageMagick is not installed; cannot read the pictures";
  // The upper half is half see-through and the lower half opaque, so one image needs both ways of
  // drawing.
  content_.Write("assets/sprites/test/ridge.svg",
                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" )"
                 R"(height="50" fill="#00ff00" fill-opacity="0.5"/><rect y="50" width="100" height="50" )"
                 R"(fill="#00ff00"/></svg>)");
  Sprite("test/halves", {0, 0})->transform().SetLocalScale({20, 20, 1});  // red on the left
  eng::SpriteRenderer* ridge = Sprite("test/ridge", {0, 0});
  ridge->sortingOrder = 1;
  ridge->transform().SetLocalScale({30, 30, 1});  // 540 pixels square, most of it out of the output
  Draw();
  // The ridge is centred on the origin, so y = -2 is in its opaque lower half and y = 2 in its
  // see-through upper half.
  EXPECT_EQ(ColourAt({-2, -2}), 0x00ff00u) << "the opaque half covers";
  const unsigned mixed = ColourAt({-2, 2});
  EXPECT_NEAR(static_cast<int>(mixed >> 16 & 255), 128, 8) << std::hex << mixed << ": the red below shows through";
  EXPECT_NEAR(static_cast<int>(mixed >> 8 & 255), 128, 8) << std::hex << mixed;
  // Walks seven rows across the join at the middle of the picture, over the red background.
  // Blended rows have a green of about 128 and covered ones 255; a gap would show the red alone,
  // with no green.
  for (int y = HEIGHT / 2 - 3; y <= HEIGHT / 2 + 3; ++y) {
    const unsigned colour = ColourAtPixel(WIDTH / 4, y);
    EXPECT_GE(colour >> 8 & 255, 120u) << std::hex << colour << " at row " << std::dec << y << ": no seam";
    EXPECT_EQ(colour & 255, 0u) << std::hex << colour << " at row " << std::dec << y;
  }
  ridge->color.a = 0.5f;
  Draw();
  const unsigned tinted = ColourAt({-2, -2});
  EXPECT_NEAR(static_cast<int>(tinted >> 16 & 255), 128, 8)
      << std::hex << tinted << ": a see-through tint blends it all";
}

// What a large opaque sprite hides of one below is left out; what still shows of that one keeps
// its place in its image, mirrored too, cut from below or from above.
TEST_F(OffscreenRenderTest, APartHiddenByALargeOpaqueSpriteIsLeftOutAndTheRestShowsAsBefore) {
  if (!test::PngProbe::Available()) GTEST_SKIP() << "ImageMagick is not installed; cannot read the pictures";
  content_.Write("assets/sprites/test/layers.svg",
                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" )"
                 R"(height="50" fill="#ff0000"/><rect y="50" width="100" height="50" fill="#0000ff"/></svg>)");
  eng::SpriteRenderer* below = Sprite("test/layers", {0, 0});  // red above y = 0, blue below, 4 units tall
  below->transform().SetLocalScale({4, 4, 1});
  eng::SpriteRenderer* ground = Sprite("test/green", {0, 0});
  // 8 units tall, so with its centre at y = -4.5 it reaches from -8.5 to -0.5, and at 5.5 from 1.5
  // to 9.5. Each time it hides one end of the sprite below, which spans -2 to 2.
  ground->transform().SetLocalScale({30, 8, 1});  // 540 pixels wide
  ground->sortingOrder = 1;
  // The bands lie across the image, so mirroring it must not change any of the expected colours.
  for (bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored ? "mirrored" : "upright");
    below->flipX = mirrored;
    ground->transform().SetPosition({0, -4.5f});  // its top at y = -0.5
    Draw();
    EXPECT_EQ(Dominant(ColourAt({0, 1})), 0xff0000u);
    // With the part from -0.5 to 2 showing, an image squeezed into it would change colour at y =
    // 0.75 and give blue here.
    EXPECT_EQ(Dominant(ColourAt({0, 0.25f})), 0xff0000u) << "the image is not squeezed into what shows";
    EXPECT_EQ(Dominant(ColourAt({0, -0.25f})), 0x0000ffu);
    EXPECT_EQ(Dominant(ColourAt({0, -1})), 0x00ff00u);
    ground->transform().SetPosition({0, 5.5f});  // now over the top, its bottom at y = 1.5
    Draw();
    EXPECT_EQ(Dominant(ColourAt({0, 1.75f})), 0x00ff00u);
    EXPECT_EQ(Dominant(ColourAt({0, 1.25f})), 0xff0000u);
    EXPECT_EQ(Dominant(ColourAt({0, -0.25f})), 0x0000ffu) << "the image is not squeezed into what shows";
    EXPECT_EQ(Dominant(ColourAt({0, -1.75f})), 0x0000ffu);
  }
}

// SDL's software renderer wraps its texel sums for a large texture on a large triangle and
// reads outside the texture; drawn in tiles, a sprite far larger than the output, turned, shows
// whole and without a seam between the tiles.
TEST_F(OffscreenRenderTest, ASpriteFarLargerThanTheOutputDrawsWholeInSoftware) {
  eng::SpriteRenderer* halves = Sprite("test/halves", {0, 0});
  halves->transform().SetLocalScale({150, 150, 1});  // 2700 pixels square, red on the left
  halves->transform().SetLocalRotation(10);
  // Reads the picture with SDL_image and not through PngProbe, so this test also runs without
  // ImageMagick.
  Draw();
  auto shot = std::filesystem::path(content_.Root()) / "large.png";
  std::string error;
  ASSERT_TRUE(renderer->SaveScreenshot(shot.string(), &error)) << error;
  SDL_Surface* loaded = IMG_Load(shot.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // Converted to one known layout, so that a pixel read as a 32-bit number is 0xAARRGGBB and the
  // mask leaves the colour.
  SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(picture, nullptr) << SDL_GetError();
  auto at = [&](int x, int y) {
    // Rows are stepped by the pitch, because a surface may pad them beyond its width times four
    // bytes.
    return *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * 4) &
           0xffffffu;
  };
  EXPECT_EQ(Dominant(at(WIDTH / 4, HEIGHT / 2)), 0xff0000u);
  EXPECT_EQ(Dominant(at(WIDTH * 3 / 4, HEIGHT / 2)), 0x0000ffu);
  // A pixel counts as a gap when its green is over 60 or its red and blue together stay under 200.
  // A smoothed pixel on the border, about 128 red and 127 blue, adds up to 255 and passes, while
  // the black background gives 0.
  int gaps = 0;
  for (int y = 0; y < HEIGHT; ++y)
    for (int x = 0; x < WIDTH; ++x) gaps += (at(x, y) >> 8 & 255) > 60 || ((at(x, y) >> 16) + (at(x, y) & 255)) < 200;
  EXPECT_EQ(gaps, 0) << "pixels of neither red nor blue: the background or garbage shows";
  SDL_FreeSurface(picture);
}

TEST_F(OffscreenRenderTest, SpritesAreRasterisedOncePerQuarterOctaveTheNewSizeOffTheFrameThread) {
  constexpr size_t BYTES_PER_PIXEL = 4;  // the test sprites are 100 pixels square
  eng::SpriteCache cache(renderer->Window().NativeRenderer(), engine->content());
  SDL_Texture* first = cache.Get("test/halves", {110, 110}).texture;  // first sight: drawn at once
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(cache.Bytes(), 110 * 110 * BYTES_PER_PIXEL) << "at the size it is shown, no larger";
  cache.Get("test/halves", {110, 110});
  // Waits for the worker, so that the count below cannot change after it is read.
  cache.FinishPending();
  EXPECT_EQ(cache.RasterCount(), 1) << "shown at the same size again: nothing new";
  // 110 and 115 both lie under 118.9, the first step above the natural 100 pixels. The raster at
  // hand is too small for 115, so it is returned for now while the worker makes the full step.
  EXPECT_EQ(cache.Get("test/halves", {115, 100}).texture, first) << "larger in the same step: the first stands in";
  cache.FinishPending();
  EXPECT_EQ(cache.RasterCount(), 2);
  // The step's full raster, 2^0.25 of the natural size (the SVG library may round up a pixel).
  const size_t stepBytes = cache.Bytes();
  EXPECT_GE(stepBytes, 119 * 119 * BYTES_PER_PIXEL);
  EXPECT_LE(stepBytes, 120 * 120 * BYTES_PER_PIXEL) << "it replaced the first";
  SDL_Texture* step = cache.Get("test/halves", {115, 100}).texture;
  // The larger side, 190, decides. The steps above 100 are about 119, 141, 168 and 200, so the
  // worker makes a raster of 200 while the one of 119 or 120 is still returned.
  EXPECT_EQ(cache.Get("test/halves", {190, 150}).texture, step) << "a new step: the raster there stands in";
  cache.FinishPending();
  SDL_Texture* larger = cache.Get("test/halves", {190, 150}).texture;
  EXPECT_NE(larger, step);
  EXPECT_EQ(cache.Bytes(), stepBytes + 200 * 200 * BYTES_PER_PIXEL) << "no more than a fifth over the size drawn";
  EXPECT_EQ(cache.Get("test/halves", {115, 115}).texture, step) << "the smaller raster is still kept";
  // 200 pixels are less than twice 150, so the raster at hand is scaled down and no new one is
  // queued.
  EXPECT_EQ(cache.Get("test/halves", {150, 110}).texture, larger) << "less than an octave smaller: it serves";
  cache.FinishPending();
  EXPECT_EQ(cache.RasterCount(), 3) << "and nothing new is made";
  EXPECT_NE(cache.Get("test/green", {110, 110}).texture, nullptr);
  EXPECT_EQ(cache.RasterCount(), 4);
  // A missing sprite draws nothing, and is not tried again.
  EXPECT_EQ(cache.Get("test/missing", {100, 100}).texture, nullptr);
  EXPECT_EQ(cache.Get("test/missing", {100, 100}).texture, nullptr);
  EXPECT_EQ(cache.RasterCount(), 4);
}

TEST_F(OffscreenRenderTest, OverBudgetOutgrownRastersGoBeforeSizesInUse) {
  content_.Write("assets/sprites/test/blue.svg", GREEN);
  constexpr size_t RASTER = 100 * 100 * 4, HALF = 50 * 50 * 4;  // a sprite at its natural size, at half
  // Comes to 90000 bytes: two rasters of 40000 and one of 10000. Drawing blue later brings the
  // total to 130000, so exactly one full raster has to go.
  eng::SpriteCache cache(renderer->Window().NativeRenderer(), engine->content(), 2 * RASTER + HALF);
  cache.Get("test/green", {100, 100});
  cache.Get("test/halves", {100, 100});
  cache.EndFrame();
  cache.Get("test/halves", {50, 50});  // the large one stands in for the half size
  cache.FinishPending();
  cache.EndFrame();
  // Only the half size is drawn here, so the large raster of halves goes unused long enough to
  // count as outgrown.
  for (int frame = 0; frame < 120; ++frame) {
    cache.Get("test/halves", {50, 50});
    cache.EndFrame();
  }
  cache.Get("test/halves", {50, 50});
  cache.Get("test/blue", {100, 100});
  // The budget applies at EndFrame, not inside Get, so a texture handed out during a frame stays
  // valid until that frame ends.
  EXPECT_EQ(cache.Bytes(), 3 * RASTER + HALF) << "what a frame draws is kept while it draws";
  cache.EndFrame();
  EXPECT_EQ(cache.Bytes(), 2 * RASTER + HALF) << "over budget, the outgrown raster went, not the older green";
  // Green, halves at both sizes and blue make four. The next Get of green must not add a fifth,
  // which shows that green was not the one dropped.
  EXPECT_EQ(cache.RasterCount(), 4);
  cache.Get("test/green", {100, 100});
  EXPECT_EQ(cache.RasterCount(), 4) << "a sprite seen again is not rasterised again";
  // 700 frames are more than eleven seconds at 60 a second. Only blue is drawn, so the others go
  // although the total is within the budget.
  for (int frame = 0; frame < 700; ++frame) {
    cache.Get("test/blue", {100, 100});
    cache.EndFrame();
  }
  EXPECT_EQ(cache.Bytes(), RASTER) << "rasters unused for ten seconds go anyway";
}

// The sizes in use count too: textures stay within the budget, except what the frame drew.
TEST_F(OffscreenRenderTest, OverBudgetTheLeastRecentlyDrawnGoTheLargestFirst) {
  content_.Write("assets/sprites/test/blue.svg", GREEN);
  content_.Write("assets/sprites/test/big.svg", GREEN);
  constexpr size_t RASTER = 100 * 100 * 4;  // big is drawn twice as large: four of these
  // Green takes one share and big four, which fills the budget exactly. Each further sprite then
  // forces a choice at EndFrame.
  eng::SpriteCache cache(renderer->Window().NativeRenderer(), engine->content(), 5 * RASTER);
  cache.Get("test/green", {100, 100});
  cache.Get("test/big", {200, 200});
  cache.EndFrame();
  EXPECT_EQ(cache.Bytes(), 5 * RASTER);
  cache.Get("test/blue", {100, 100});
  cache.EndFrame();
  // Green and big were both last drawn in the first frame. Dropping big leaves green and blue, two
  // shares.
  EXPECT_EQ(cache.Bytes(), 2 * RASTER) << "of the two drawn as long ago, the larger went";
  cache.Get("test/big", {200, 200});
  EXPECT_EQ(cache.RasterCount(), 4) << "seen again after it went, it is rasterised again";
  cache.EndFrame();
  EXPECT_EQ(cache.Bytes(), 5 * RASTER) << "green, drawn longer ago than blue, went";
  // From here to EndFrame all three are drawn in one frame: one share each for blue and green and
  // four for big. None may be dropped, so the total ends at six against a budget of five.
  cache.Get("test/blue", {100, 100});
  EXPECT_EQ(cache.RasterCount(), 4);
  cache.Get("test/green", {100, 100});
  EXPECT_EQ(cache.RasterCount(), 5);
  cache.Get("test/big", {200, 200});
  cache.EndFrame();
  EXPECT_EQ(cache.Bytes(), 6 * RASTER) << "what the frame drew stays, over the budget";
}

// A soft picture says how much smaller than it is drawn it may be rasterised; a scale outside
// 0 to 1 is no such word.
TEST_F(OffscreenRenderTest, ASoftSpriteIsRasterisedAtTheScaleItSays) {
  const struct {
    const char* scale;
    int pixels;  // of the raster's side, the sprite drawn 100 pixels square
  } cases[] = {{"0.5", 50}, {"0.25", 25}, {"1", 100}, {"0", 100}, {"3", 100}, {"-1", 100}, {"soft", 100}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.scale);
    // The case's index goes into the name, so each case has a file of its own and cannot meet the
    // picture of another.
    const std::string name = std::string("soft_") + std::to_string(&each - cases);
    content_.Write(
        "assets/sprites/test/" + name + ".svg",
        std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" data-raster-scale=")") +
            each.scale + R"("><rect width="100" height="100" fill="#00ff00"/></svg>)");
    // A new cache for each case, so Bytes counts this one raster: at scale 0.5 it is 50 * 50 * 4 =
    // 10000 bytes.
    eng::SpriteCache cache(renderer->Window().NativeRenderer(), engine->content());
    EXPECT_NE(cache.Get("test/" + name, {100, 100}).texture, nullptr);
    cache.FinishPending();
    EXPECT_EQ(cache.Bytes(), static_cast<size_t>(each.pixels * each.pixels * 4));
  }
}

TEST_F(OffscreenRenderTest, OverBudgetALargeOutgrownRasterGoesAtOnce) {
  // The budget is 40000 bytes, below either raster made here, so the size in use stays only
  // because the frame draws it.
  eng::SpriteCache cache(renderer->Window().NativeRenderer(), engine->content(), 100 * 100 * 4);
  cache.Get("test/halves", {600, 600});
  cache.EndFrame();
  cache.Get("test/halves", {300, 300});  // half the size: a raster of its own is made
  cache.FinishPending();
  cache.EndFrame();
  cache.Get("test/halves", {300, 300});
  cache.EndFrame();
  EXPECT_EQ(cache.RasterCount(), 2);
  // The bound of 640000 bytes lies between the 1440000 of the raster for 600 pixels and what the
  // one for 300 can need, even rounded up to its step.
  EXPECT_LT(cache.Bytes(), 400 * 400 * 4) << "the 600-pixel raster, over a megabyte, went without waiting";
}

TEST_F(OffscreenRenderTest, FirstSightsAreRasterisedTogetherAndOutOfSightOnTheWorker) {
  content_.Write("assets/sprites/test/blue.svg", GREEN);
  eng::SpriteCache cache(renderer->Window().NativeRenderer(), engine->content());
  // Foresee only notes a sprite, and a second note for green adds nothing. RasteriseForeseen then
  // makes the noted ones before any Get, which would otherwise rasterise each at first sight.
  cache.Foresee("test/green", {100, 100});
  cache.Foresee("test/halves", {100, 100});
  cache.Foresee("test/green", {100, 100});
  cache.RasteriseForeseen();
  EXPECT_EQ(cache.RasterCount(), 2) << "each sprite once";
  EXPECT_NE(cache.Get("test/green", {100, 100}).texture, nullptr);
  EXPECT_NE(cache.Get("test/halves", {100, 100}).texture, nullptr);
  EXPECT_EQ(cache.RasterCount(), 2) << "drawn from what was made together";
  // Asks for a raster before the sprite is drawn. FinishPending waits for it, and the Get that
  // follows must find it ready.
  cache.Anticipate("test/blue", {100, 100});
  cache.FinishPending();
  EXPECT_EQ(cache.RasterCount(), 3);
  cache.Get("test/blue", {100, 100});
  cache.FinishPending();
  EXPECT_EQ(cache.RasterCount(), 3) << "coming into sight draws what the worker made";
}

TEST_F(OffscreenRenderTest, ASpriteHeldBackByTheTextureLimitIsRasterisedOnce) {
  content_.Write("assets/sprites/test/wide.svg",
                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="8000" height="100"><rect width="8000" )"
                 R"(height="100" fill="#00ff00"/></svg>)");
  eng::SpriteCache cache(renderer->Window().NativeRenderer(), engine->content());
  // Each frame asks for 8000 pixels and gets a smaller raster. The cache has to remember that this
  // is the largest it can make, or it would queue the same work again in each frame.
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_NE(cache.Get("test/wide", {8000, 100}).texture, nullptr);
    cache.FinishPending();
    cache.EndFrame();
  }
  EXPECT_EQ(cache.RasterCount(), 1) << "half size is as large as it gets";
}

TEST_F(OffscreenRenderTest, AFrameIsSentOnlyWhenItDiffersFromTheShownOne) {
  if (!test::PngProbe::Available()) GTEST_SKIP() << "ImageMagick is not installed; cannot read the pictures";
  eng::SpriteRenderer* sprite = Sprite("test/halves", {0, 0});
  eng::GameObject* canvas = Create("Canvas");
  canvas->AddComponent<eng::Canvas>();
  eng::GameObject* corner = Create("Panel", canvas);
  auto* rect = corner->AddComponent<eng::RectTransform>();
  rect->anchorMin = rect->anchorMax = rect->pivot = {1, 1};
  rect->sizeDelta = {480, 270};
  auto* panel = corner->AddComponent<eng::Image>();
  panel->color = {0, 0, 1, 0.5f};
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // The changes add up and are not undone, so their order matters: those to the sprite come before
  // it is switched off, since afterwards they would no longer show. A thousandth of a unit is only
  // 0.018 of a pixel and must still count as a new frame.
  const Change changes[] = {
      {"another sprite", [&] { sprite->sprite.name = "test/green"; }},
      {"moved by a thousandth of a unit",
       [&] {
         sprite->transform().SetPosition({0.001f, 0});
       }},
      {"turned", [&] { sprite->transform().SetRotation(1); }},
      {"tinted", [&] { sprite->color.g = 0.5f; }},
      {"switched off", [&] { sprite->SetEnabled(false); }},
      {"a UI colour", [&] { panel->color.a = 0.25f; }},
      {"the background",
       [&] {
         camera->backgroundColor = {0.5f, 0, 0, 1};
       }},
  };
  Draw();
  Draw();
  EXPECT_EQ(renderer->FramesShown(), 1) << "the same frame twice is sent once";
  for (const Change& change : changes) {
    // Lets late rasters from the worker arrive first; otherwise one of them could send the frame
    // that is meant to be counted for the change.
    DrawUntilSettled();
    const int64_t shown = renderer->FramesShown();
    change.apply();
    Draw();
    EXPECT_EQ(renderer->FramesShown(), shown + 1) << change.what;
  }
  DrawUntilSettled();
  const int64_t shown = renderer->FramesShown();
  Draw();
  Draw();
  EXPECT_EQ(renderer->FramesShown(), shown) << "left alone";
  // Half of 255 rounds to 128, or 0x80. The pixel is in the top-left corner, away from the panel,
  // so only the last background colour shows.
  EXPECT_EQ(ColourAtPixel(5, 5), 0x800000u) << "the kept frame is the last one drawn";
}

TEST_F(OffscreenRenderTest, AWindowThatLostItsPictureIsDrawnAgain) {
  // The event queue has to be running for the pushed event to be taken. The call at the end of the
  // test balances this one.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  Sprite("test/halves", {0, 0});
  Draw();
  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  SDL_PushEvent(&exposed);
  // The scene has not changed, so only the exposed event taken from the queue here can make the
  // next Draw send a frame.
  renderer->PumpEvents(engine->input());
  Draw();
  EXPECT_EQ(renderer->FramesShown(), 2) << "uncovered";
  // One event brings back one frame; after that an unchanged scene is not sent again.
  Draw();
  EXPECT_EQ(renderer->FramesShown(), 2);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
