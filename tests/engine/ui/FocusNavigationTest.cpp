/*
 * Checks keyboard and pad focus in the UI by sending key events and reading which element is
 * highlighted. SetUp lays out a small set of elements whose positions decide where an arrow key
 * leads. Tests then move through them with Key, which runs the frames itself, so the state can be
 * checked right after it. Focus carries over from one Key call to the next, so the order of the
 * calls is part of what a test states.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace test {
namespace {

// A column of a button, a switch and a slider, with a button to the right of the switch and a
// touch button that the keyboard must pass over.
class FocusNavigationTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    eng::GameObject* canvas = MakeCanvas();
    top = Add<eng::Button>(canvas, "Top", {100, 100, 300, 100});
    touch = Add<eng::Button>(canvas, "Touch", {100, 250, 300, 60});
    touch->navigable = false;
    music = Add<eng::Toggle>(canvas, "Music", {100, 400, 300, 100});
    side = Add<eng::Button>(canvas, "Side", {700, 420, 300, 100});
    volume = Add<eng::Slider>(canvas, "Volume", {100, 700, 300, 60});
    volume->value = 0.5f;
  }
  template <class T>
  T* Add(eng::GameObject* canvas, const std::string& name, eng::Rect r) {
    return MakeImage(canvas, name, r)->gameObject().AddComponent<T>();
  }
  // Press and release fall in separate frames, so the engine sees the key go down and come up, and
  // a second call with the same key counts as a new press.
  void Key(const std::string& key) {
    engine->input().KeyEvent(key, true);
    Frames(1);
    engine->input().KeyEvent(key, false);
    Frames(1);
  }
  bool Highlighted(const eng::Selectable* s) const { return s->CurrentState() == eng::Selectable::State::highlighted; }

  eng::Button *top = nullptr, *touch = nullptr, *side = nullptr;
  eng::Toggle* music = nullptr;
  eng::Slider* volume = nullptr;
};

TEST_F(FocusNavigationTest, ArrowsMoveTheFocusToTheNearestElementInTheirDirection) {
  Frames(1);
  EXPECT_FALSE(Highlighted(top)) << "no focus before the first key";
  Key("Down");
  EXPECT_TRUE(Highlighted(top)) << "the first key focuses the first element";
  Key("Down");
  EXPECT_TRUE(Highlighted(music)) << "the touch button is passed over";
  EXPECT_FALSE(Highlighted(top));
  Key("Right");
  EXPECT_TRUE(Highlighted(side));
  Key("Right");
  EXPECT_TRUE(Highlighted(side)) << "nothing further right: the focus stays";
  Key("Left");
  Key("Down");
  EXPECT_TRUE(Highlighted(volume));
  // The way back passes over Touch as well: Volume to Music, then Music to Top.
  Key("Up");
  Key("Up");
  EXPECT_TRUE(Highlighted(top));
}

TEST_F(FocusNavigationTest, ReturnPressesTheFocusedElementAndSidewaysKeysMoveASlider) {
  Key("Down");
  Key("Down");
  ASSERT_TRUE(Highlighted(music));
  Key("Return");
  // A new Toggle has to start switched on for this check, as one press turns it off.
  EXPECT_FALSE(music->isOn);
  Key("Down");
  ASSERT_TRUE(Highlighted(volume));
  Key("Right");
  // One press moves the value by 0.05: 0.5 becomes 0.55, and the two presses to the left below
  // bring it to 0.45.
  EXPECT_FLOAT_EQ(volume->value, 0.55f);
  Key("Left");
  Key("Left");
  EXPECT_FLOAT_EQ(volume->value, 0.45f);
  EXPECT_TRUE(Highlighted(volume)) << "the slider keeps the focus";
}

// A pad's d-pad sides (or shoulders) are its fighting buttons; in the menus they move sideways.
TEST_F(FocusNavigationTest, APadsSidesMoveTheFocusAndASlider) {
  Key("Down");
  Key("Down");
  ASSERT_TRUE(Highlighted(music));
  Key("Pad1Right");
  EXPECT_TRUE(Highlighted(side));
  // The two pad prefixes steer the same focus: Pad1 moved it to Side and Pad2 brings it back.
  Key("Pad2Left");
  EXPECT_TRUE(Highlighted(music));
  Key("Down");
  Key("Pad2Right");
  EXPECT_FLOAT_EQ(volume->value, 0.55f);
}

TEST_F(FocusNavigationTest, AnElementThatCannotBeUsedLosesTheFocus) {
  Key("Down");
  ASSERT_TRUE(Highlighted(top));
  // With Top unusable and Touch not navigable, Music is the first element left to take the focus.
  top->interactable = false;
  Key("Down");
  EXPECT_TRUE(Highlighted(music)) << "the next key starts again from the first usable element";
}

TEST_F(FocusNavigationTest, TheFocusScrollsAViewToRowsItHides) {
  // A 300-high view at (1100, 100) onto a column of six 100-high buttons.
  eng::RectTransform* viewport = MakeImage(MakeCanvas(1), "View", {1100, 100, 400, 300});
  auto* view = viewport->gameObject().AddComponent<eng::ScrollView>();
  view->content = MakeRect(&viewport->gameObject(), "List", {0, 0, 400, 600});
  std::vector<eng::Button*> rows;
  for (int i = 0; i < 6; ++i)
    rows.push_back(
        Add<eng::Button>(&view->content->gameObject(), "Row" + std::to_string(i), {0, 100.0f * i, 400, 100}));
  // The fixture's own elements would otherwise take the first key before row 0. The list names its
  // type because the pointers are of different classes.
  for (eng::Selectable* other : std::initializer_list<eng::Selectable*>{top, touch, music, side, volume})
    other->navigable = false;
  Key("Down");
  ASSERT_TRUE(Highlighted(rows[0]));
  for (int i = 1; i < 6; ++i) Key("Down");
  // Row 5 spans 500 to 600 within the list, and the view ends at 100 + 300 = 400, so the list's
  // top must move to 400 - 600 = -200.
  EXPECT_TRUE(Highlighted(rows[5])) << "hidden rows take the focus";
  EXPECT_FLOAT_EQ(view->content->LayoutRect().y, -200) << "the last row's bottom on the view's";
  Key("Up");
  // Row 4 now spans 200 to 300, inside the view's 100 to 400.
  EXPECT_FLOAT_EQ(view->content->LayoutRect().y, -200) << "row 4 already shows: no scroll";
  for (int i = 0; i < 4; ++i) Key("Up");
  EXPECT_TRUE(Highlighted(rows[0]));
  // Showing row 0 puts the list's top back on the view's top at 100.
  EXPECT_FLOAT_EQ(view->content->LayoutRect().y, 100);
}

}  // namespace
}  // namespace test
