/*
 * Checks the lookup that turns a button's label into the point where it can be pressed. MakeButton
 * builds an image with a Text child and a Button, and Find asks the UI system for the centre of
 * the button with that label. An empty result means that no button with that label can be pressed
 * now.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace test {
namespace {

class LabelledButtonTest : public UiFixture {
 protected:
  eng::Button* MakeButton(eng::GameObject* canvas, const std::string& label, eng::Rect r) {
    eng::RectTransform* rect = MakeImage(canvas, label, r);
    auto* text =
        MakeRect(&rect->gameObject(), "Label", {0, 0, r.width, r.height})->gameObject().AddComponent<eng::Text>();
    text->text = label;
    return rect->gameObject().AddComponent<eng::Button>();
  }
  std::optional<eng::Vec2> Find(const std::string& label) { return engine->ui().LabelledButtonCentre(scene(), label); }
};

TEST_F(LabelledButtonTest, OnlyAVisibleUsableButtonIsFoundByItsLabel) {
  eng::GameObject* canvas = MakeCanvas();
  MakeButton(canvas, "Quick Match", {100, 100, 400, 100});
  MakeButton(canvas, "Boxes", {100, 300, 400, 100})->interactable = false;
  MakeButton(canvas, "Armory", {100, 500, 400, 100})->gameObject().SetActive(false);
  MakeButton(canvas, "Settings", {100, 700, 400, 100});
  // The panel spans y 650 to 850 on a canvas of higher order, so it hides the Settings button at
  // 700 to 800, centre included.
  MakeImage(MakeCanvas(1), "Overlay", {0, 650, 1920, 200});  // a panel over the settings button

  auto found = Find("quick match");
  ASSERT_TRUE(found) << "the case of the label does not matter";
  // The centre of {100, 100, 400, 100} is (100 + 200, 100 + 50).
  EXPECT_FLOAT_EQ(found->x, 300);
  EXPECT_FLOAT_EQ(found->y, 150);
  EXPECT_FALSE(Find("Boxes")) << "disabled";
  EXPECT_FALSE(Find("Armory")) << "hidden";
  EXPECT_FALSE(Find("Settings")) << "covered";
  EXPECT_FALSE(Find("Quick")) << "the whole label must match";
}

}  // namespace
}  // namespace test
