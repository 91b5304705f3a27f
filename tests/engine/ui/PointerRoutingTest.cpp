#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiSystem.h"

namespace {

using eng::Vec2;

/// Notes every pointer event it gets, as "down 1", "up 2", "click 0".
class PointerLog : public eng::Component, public eng::PointerHandler {
  TB_COMPONENT(PointerLog)
 public:
  // Kept in order of arrival and not cleared between steps, so later expectations in a test repeat
  // the earlier events.
  std::vector<std::string> events;
  void OnPointerDown(int id, Vec2) override { events.push_back("down " + std::to_string(id)); }
  void OnPointerUp(int id, Vec2) override { events.push_back("up " + std::to_string(id)); }
  void OnPointerClick(int id, Vec2) override { events.push_back("click " + std::to_string(id)); }
};
TB_REGISTER_COMPONENT(PointerLog);

using Events = std::vector<std::string>;

class PointerRoutingTest : public test::UiFixture {
 protected:
  PointerLog* LoggedImage(eng::GameObject* parent, const std::string& name, eng::Rect r) {
    return MakeImage(parent, name, r)->gameObject().AddComponent<PointerLog>();
  }
};

TEST_F(PointerRoutingTest, TwoFingersHoldTwoElementsAndEachUpGoesWhereItsDownWent) {
  eng::GameObject* canvas = MakeCanvas();
  PointerLog* left = LoggedImage(canvas, "Left", {0, 0, 960, 1080});
  PointerLog* right = LoggedImage(canvas, "Right", {960, 0, 960, 1080});

  // Both presses are queued before one frame runs, so the two pointers are handled side by side
  // and told apart by id.
  Press(1, {200, 500});
  Press(2, {1500, 500});
  Frames(1);
  EXPECT_EQ(left->events, Events({"down 1"}));
  EXPECT_EQ(right->events, Events({"down 2"}));

  // Finger 1 slides onto the right element and lifts there: the left one gets the up, nobody a click.
  MoveTo(1, {1400, 500});
  Frames(1);
  Release(1, {1400, 500});
  Frames(1);
  EXPECT_EQ(left->events, Events({"down 1", "up 1"}));
  EXPECT_EQ(right->events, Events({"down 2"}));

  // Finger 2 lifts where it went down: up and click.
  Release(2, {1500, 500});
  Frames(1);
  EXPECT_EQ(right->events, Events({"down 2", "up 2", "click 2"}));
}

TEST_F(PointerRoutingTest, TopmostElementWinsByCanvasOrderThenDrawingOrder) {
  eng::GameObject* upper = MakeCanvas(5);
  eng::GameObject* lower = MakeCanvas(0);  // created later, drawn first
  PointerLog* onUpper = LoggedImage(upper, "OnUpper", {0, 0, 500, 500});
  PointerLog* onLower = LoggedImage(lower, "OnLower", {0, 0, 1000, 1000});
  PointerLog* laterSibling = LoggedImage(lower, "LaterSibling", {600, 0, 400, 400});
  auto* label = MakeImage(lower, "Label", {600, 0, 400, 400});
  label->gameObject().GetComponent<eng::Image>()->raycastTarget = false;  // lets pointers through

  // This point lies in OnUpper and OnLower; the canvas with order 5 wins although it was created
  // first.
  Tap({100, 100});
  // OnLower, LaterSibling and Label overlap here. Label is drawn last but takes no pointers, so
  // LaterSibling gets the tap.
  Tap({700, 100});
  // Only OnLower reaches this point.
  Tap({700, 700});
  EXPECT_EQ(onUpper->events, Events({"down 0", "up 0", "click 0"}));
  EXPECT_EQ(laterSibling->events, Events({"down 0", "up 0", "click 0"}));
  EXPECT_EQ(onLower->events, Events({"down 0", "up 0", "click 0"}));

  // A switched-off canvas neither draws nor takes pointers.
  upper->GetComponent<eng::Canvas>()->SetEnabled(false);
  Tap({100, 100});
  // With the upper canvas off, the tap falls through to OnLower, adding three events to the three
  // it had.
  EXPECT_EQ(onLower->events.size(), 6u);
}

TEST_F(PointerRoutingTest, EventsGoToTheNearestAncestorWithAHandler) {
  eng::GameObject* canvas = MakeCanvas();
  PointerLog* row = LoggedImage(canvas, "Row", {0, 0, 800, 100});
  MakeImage(&row->gameObject(), "Icon", {10, 10, 80, 80});
  Tap({50, 50});
  EXPECT_EQ(row->events, Events({"down 0", "up 0", "click 0"}));
  // The hit element is still the icon; only the events climb to the row, the nearest object with a
  // handler.
  EXPECT_EQ(engine->ui().ElementAt(scene(), {50, 50})->name, "Icon");
}

TEST_F(PointerRoutingTest, APressAndReleaseInOneFrameIsATapAndAVanishedPointerIsLetGo) {
  eng::GameObject* canvas = MakeCanvas();
  PointerLog* target = LoggedImage(canvas, "Target", {0, 0, 500, 500});
  Press(3, {100, 100});
  Release(3, {100, 100});
  // Press and release arrive in the same frame, yet neither may be lost and the click must still
  // follow.
  Frames(1);
  EXPECT_EQ(target->events, Events({"down 3", "up 3", "click 3"}));

  Press(4, {100, 100});
  Frames(1);
  engine->input().Reset();  // as when the window loses focus
  Frames(1);
  // The reset gives pointer 4 its up, so the element is not left held, but no click, since the
  // finger never lifted on it.
  EXPECT_EQ(target->events, Events({"down 3", "up 3", "click 3", "down 4", "up 4"}));
}

// A slow frame (a screen that has just opened, new text to draw) can gather a quick double
// click, or a press and the mouse moving on: each change counts, in order, where it happened.
TEST_F(PointerRoutingTest, EveryPressAndReleaseInOneFrameCountsInOrderWhereItHappened) {
  eng::GameObject* canvas = MakeCanvas();
  PointerLog* left = LoggedImage(canvas, "Left", {0, 0, 500, 500});
  PointerLog* right = LoggedImage(canvas, "Right", {1000, 0, 500, 500});
  const struct Case {
    const char* what;
    std::vector<std::pair<bool, Vec2>> changes;  // down or up, and where, all in one frame
    Events left, right;
  } cases[] = {
      {"a double click",
       {{true, {100, 100}}, {false, {100, 100}}, {true, {100, 100}}, {false, {100, 100}}},
       {"down 0", "up 0", "click 0", "down 0", "up 0", "click 0"},
       {}},
      {"a click, then a press on the other",
       {{true, {100, 100}}, {false, {100, 100}}, {true, {1100, 100}}},
       {"down 0", "up 0", "click 0"},
       {"down 0"}},
      {"a press, then the mouse moves off", {{true, {100, 100}}}, {"down 0"}, {}},
  };
  for (const Case& c : cases) {
    left->events.clear();
    right->events.clear();
    for (const auto& [down, at] : c.changes) engine->input().PointerEvent(0, at, down);
    if (c.changes.size() == 1) MoveTo(0, {1100, 300});
    Frames(1);
    EXPECT_EQ(left->events, c.left) << c.what;
    EXPECT_EQ(right->events, c.right) << c.what;
    Release(0, {1700, 700});  // let go away from both
    Frames(1);
  }
}

}  // namespace
