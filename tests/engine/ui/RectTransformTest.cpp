/*
 * Checks how a RectTransform turns anchors, pivot, offset, size, scale and rotation into a
 * rectangle in layout units. Elements are placed under a canvas that measures 1920x1080, with y
 * growing downwards, and LayoutRect is compared with values worked out by hand. Changes to a
 * parent or to the plain transform are read back through the same call, with no frame run in
 * between.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"

namespace {

using eng::Rect;
using eng::RectTransform;
using eng::Vec2;

struct PlacementCase {
  const char* name;
  // Anchors are fractions of the parent and pivot a fraction of the element itself. The size is
  // the span between the anchors plus sizeDelta; anchoredPosition shifts the pivot from its place
  // within that span.
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect expected;  // in layout units
};

class RectTransformTest : public test::UiFixture {};

void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
  EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

TEST_F(RectTransformTest, AnchorsPivotAndStretchInsideTheCanvas) {
  // For the bottom-right case, the pivot lands at (1920 - 10, 1080 - 10), and taking off the
  // 100x50 size gives (1810, 1020). Stretched with margins, the width is 1920 - 20 = 1900, centred
  // at 960, so x is 10.
  const PlacementCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {860, 490, 200, 100}},
      {"top-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
      {"bottom-right corner by its own far corner",
       {1, 1},
       {1, 1},
       {1, 1},
       {-10, -10},
       {100, 50},
       {1810, 1020, 100, 50}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 1900, 1040}},
      {"stretched across the top", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 80}, {0, 30, 1920, 80}},
      {"pivot at the right edge", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}, {0, 0}, {200, 100}, {760, 490, 200, 100}},
  };
  eng::GameObject* canvas = MakeCanvas();
  for (const auto& c : cases) {
    auto* rect = Create(c.name, canvas)->AddComponent<RectTransform>();
    rect->anchorMin = c.anchorMin;
    rect->anchorMax = c.anchorMax;
    rect->pivot = c.pivot;
    rect->anchoredPosition = c.anchoredPosition;
    rect->sizeDelta = c.sizeDelta;
    ExpectRect(rect->LayoutRect(), c.expected, c.name);
  }
}

TEST_F(RectTransformTest, NestedElementsFollowTheirParentRectangle) {
  eng::GameObject* canvas = MakeCanvas();
  RectTransform* panel = MakeRect(canvas, "Panel", {100, 100, 400, 200});
  auto* rightHalf = Create("RightHalf", &panel->gameObject())->AddComponent<RectTransform>();
  rightHalf->anchorMin = {0.5f, 0};
  rightHalf->anchorMax = {1, 1};
  rightHalf->sizeDelta = {0, 0};
  auto* button = Create("Button", &rightHalf->gameObject())->AddComponent<RectTransform>();
  // Anchors and pivot keep their defaults, which centre the button: the right half's middle is
  // (400, 200), less half of 50x20 gives (375, 190).
  button->sizeDelta = {50, 20};
  ExpectRect(rightHalf->LayoutRect(), {300, 100, 200, 200}, "right half");
  ExpectRect(button->LayoutRect(), {375, 190, 50, 20}, "centred in the right half");

  // Moving the parent carries the children; an object without a RectTransform passes its rectangle on.
  panel->anchoredPosition = {0, 0};
  eng::GameObject* plain = Create("Plain", &rightHalf->gameObject());
  auto* inPlain = Create("InPlain", plain)->AddComponent<RectTransform>();
  inPlain->sizeDelta = {50, 20};
  // The panel moved by (-100, -100), and the button with it, from (375, 190) to (275, 90).
  ExpectRect(button->LayoutRect(), {275, 90, 50, 20}, "after the parent moved");
  ExpectRect(inPlain->LayoutRect(), {275, 90, 50, 20}, "through a plain object");
}

TEST_F(RectTransformTest, ScaleActsAboutThePivotAndIsTheTransformScale) {
  eng::GameObject* canvas = MakeCanvas();
  RectTransform* bar = MakeRect(canvas, "Bar", {100, 50, 400, 40});
  bar->pivot = {0, 0.5f};
  // The pivot is now the middle of the left edge, so the position becomes (100, 50 + 20) to keep
  // the rectangle where it was.
  bar->anchoredPosition = {100, 70};
  bar->SetScale({0.25f, 1});
  ExpectRect(bar->LayoutRect(), {100, 50, 100, 40}, "a quarter-full bar keeps its left edge");
  EXPECT_FLOAT_EQ(bar->gameObject().transform().LocalScale().x, 0.25f);

  // Code that scales the transform directly is seen the same way.
  bar->gameObject().transform().SetLocalScale({0.5f, 1, 1});
  ExpectRect(bar->LayoutRect(), {100, 50, 200, 40}, "half-full through the transform");

  // Rotation turns the element about its pivot, counter-clockwise on screen.
  bar->SetScale({1, 1});
  bar->gameObject().transform().SetLocalRotation(90);
  // The bar turns about (100, 70) and points up the screen: y runs from 70 - 400 = -330 to 70, and
  // its 40 thickness spans x 80 to 120.
  ExpectRect(bar->LayoutRect(), {80, -330, 40, 400}, "turned upright");
  // Local coordinates start at the pivot and turn with the bar: 10 above the pivot on screen is 10
  // along its length.
  Vec2 local = bar->LayoutToLocal({100, 60});
  EXPECT_NEAR(local.x, 10, 1e-3f);
  EXPECT_NEAR(local.y, 0, 1e-3f);
}

}  // namespace
