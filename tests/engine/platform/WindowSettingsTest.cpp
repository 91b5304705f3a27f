#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/internal/WindowSettings.h"
#include "engine/prefs/Prefs.h"

namespace {

using eng::WindowSettings;
using eng::WindowShape;

// The window opens as it was left; a size too small to play in falls back to the default.
TEST(WindowSettingsTest, TheWindowOpensAsItWasLeft) {
  const WindowShape fallback{1280, 720, false};
  struct Case {
    const char* what;
    std::optional<WindowShape> stored;
    WindowShape opened;
  } cases[] = {
      {"nothing stored", std::nullopt, fallback},
      {"resized and in full screen", WindowShape{1500, 600, true}, {1500, 600, true}},
      {"a broken size", WindowShape{10, 4000, false}, {1280, 720, false}},
      {"past the largest SDL opens", WindowShape{16385, 720, false}, {1280, 720, false}},
      {"far past it", WindowShape{100000, 100000, true}, {1280, 720, true}},
  };
  for (const Case& c : cases) {
    eng::Prefs prefs;
    prefs.KeepInMemory();
    if (c.stored) WindowSettings::Remember(prefs, *c.stored);
    WindowShape opened = WindowSettings::Recall(prefs, fallback);
    EXPECT_EQ(opened.width, c.opened.width) << c.what;
    EXPECT_EQ(opened.height, c.opened.height) << c.what;
    EXPECT_EQ(opened.fullscreen, c.opened.fullscreen) << c.what;
  }
}

// The renderer chosen is kept for the starts that choose none; a broken setting is no choice.
TEST(WindowSettingsTest, TheRendererChosenIsKeptUntilAnotherIsChosen) {
  eng::Prefs prefs;
  prefs.KeepInMemory();
  EXPECT_EQ(WindowSettings::Renderer(prefs, ""), "") << "nothing chosen yet";
  EXPECT_EQ(WindowSettings::Renderer(prefs, "software"), "software");
  EXPECT_EQ(WindowSettings::Renderer(prefs, ""), "software") << "kept for the next start";
  EXPECT_EQ(WindowSettings::Renderer(prefs, "gl"), "gl");
  EXPECT_EQ(WindowSettings::Renderer(prefs, ""), "gl");
  prefs.SetString(WindowSettings::RENDERER_KEY, "glide");
  EXPECT_EQ(WindowSettings::Renderer(prefs, ""), "") << "an unknown setting";
}

// A window larger than the display is made to fit; a display that tells no size changes nothing.
TEST(WindowSettingsTest, TheWindowFitsTheLargestDisplay) {
  const struct {
    WindowShape wanted;
    int displayWidth, displayHeight;
    WindowShape fitted;
  } cases[] = {
      {{2560, 1440, false}, 1920, 1080, {1920, 1080, false}},
      {{1500, 600, true}, 1920, 1080, {1500, 600, true}},
      {{2560, 720, false}, 1920, 1080, {1920, 720, false}},
      {{2560, 1440, false}, 0, 0, {2560, 1440, false}},
  };
  for (const auto& c : cases) {
    const WindowShape fitted = WindowSettings::FitInto(c.wanted, c.displayWidth, c.displayHeight);
    EXPECT_EQ(fitted.width, c.fitted.width) << c.wanted.width << " on " << c.displayWidth;
    EXPECT_EQ(fitted.height, c.fitted.height) << c.wanted.height << " on " << c.displayHeight;
    EXPECT_EQ(fitted.fullscreen, c.fitted.fullscreen);
  }
}

}  // namespace
