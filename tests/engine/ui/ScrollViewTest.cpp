#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/ScrollView.h"

namespace {

using eng::Vec2;

class ClickCount : public eng::Component, public eng::PointerHandler {
  TB_COMPONENT(ClickCount)
 public:
  int downs = 0, ups = 0, clicks = 0;
  void OnPointerDown(int, Vec2) override { ++downs; }
  void OnPointerUp(int, Vec2) override { ++ups; }
  void OnPointerClick(int, Vec2) override { ++clicks; }
};
TB_REGISTER_COMPONENT(ClickCount);

/// A 400x300 view at (100, 100) onto a list of ten rows of 100, 1000 high.
class ScrollViewTest : public test::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    eng::RectTransform* viewport = MakeImage(MakeCanvas(), "View", {100, 100, 400, 300});
    view = viewport->gameObject().AddComponent<eng::ScrollView>();
    eng::RectTransform* list = MakeRect(&viewport->gameObject(), "List", {0, 0, 400, 1000});
    view->content = list;
    for (int i = 0; i < 10; ++i)
      rows.push_back(MakeImage(&list->gameObject(), "Row" + std::to_string(i), {0, 100.0f * i, 400, 100})
                         ->gameObject()
                         .AddComponent<ClickCount>());
  }
  float ListTop() { return view->content->LayoutRect().y; }

  eng::ScrollView* view = nullptr;
  std::vector<ClickCount*> rows;
};

TEST_F(ScrollViewTest, DraggingMovesTheContentAndLetsGoOfTheRowWithoutAClick) {
  Tap({300, 150});
  EXPECT_EQ(rows[0]->clicks, 1);

  Press(1, {300, 350});  // on row 2
  Frames(1);
  MoveTo(1, {300, 250});
  Frames(1);
  EXPECT_EQ(rows[2]->downs, 1);
  EXPECT_EQ(rows[2]->ups, 1);  // let go as soon as the drag began
  EXPECT_FLOAT_EQ(ListTop(), 0);
  Release(1, {300, 250});
  Frames(1);
  EXPECT_EQ(rows[2]->clicks, 0);
  EXPECT_EQ(rows[2]->ups, 1);
  EXPECT_NEAR(view->VerticalNormalizedPosition(), 1 - 100.0f / 700.0f, 1e-4f);
}

TEST_F(ScrollViewTest, ContentStaysInsideAndClippedRowsTakeNoPointers) {
  Press(1, {300, 200});
  Frames(1);
  MoveTo(1, {300, 900});  // far past the top
  Frames(1);
  Release(1, {300, 900});
  Frames(1);
  EXPECT_FLOAT_EQ(ListTop(), 100);
  EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 1);

  view->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(ListTop(), 400 - 1000);
  // Row 6 now lies above the view (y -0 .. 100 in layout units): out of sight, out of reach.
  Tap({300, 50});
  EXPECT_EQ(rows[6]->downs, 0);
  Tap({300, 150});
  EXPECT_EQ(rows[7]->clicks, 1);
}

TEST_F(ScrollViewTest, TheWheelScrollsTheViewUnderTheMouseOnly) {
  auto wheel = [&](Vec2 at, Vec2 notches) {
    MoveTo(0, at);
    engine->input().WheelEvent(notches);
    Frames(1);
  };
  wheel({300, 200}, {0, -2});  // two notches down
  EXPECT_FLOAT_EQ(ListTop(), 100 - 2 * view->wheelStep);
  wheel({300, 200}, {0, 1});
  EXPECT_FLOAT_EQ(ListTop(), 100 - view->wheelStep);
  wheel({300, 200}, {0, 50});  // far past the top: the content stays inside
  EXPECT_FLOAT_EQ(ListTop(), 100);
  wheel({300, 200}, {0, -50});
  EXPECT_FLOAT_EQ(ListTop(), 400 - 1000);
  wheel({700, 200}, {0, 3});  // beside the view
  EXPECT_FLOAT_EQ(ListTop(), 400 - 1000);
}

}  // namespace
