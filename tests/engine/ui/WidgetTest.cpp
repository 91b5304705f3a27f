/*
 * Loads a scene with a button, a slider and a switch, drives them with simulated pointers and
 * checks both what they show and what they call. The fixture writes the scene and its sprites to a
 * temporary content folder, starts the engine on it and loads the scene. The widgets' events are
 * bound in the scene text to actions of one target component, found by name, and the tests read
 * the outcome from that component's fields. Pointer input takes effect when a frame runs, so the
 * tests run one before they check.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {

using eng::Vec2;

/// What the widgets of the test scene are bound to.
class UiTestTarget : public eng::Component {
  TB_COMPONENT(UiTestTarget)
 public:
  int count = 0, sum = 0, volumeCalls = 0;
  // Starts outside the slider's range of 0 to 10, so it cannot be mistaken for a reported value.
  float volume = -1;
  // Matches the switch's isOn in the scene, so the first flip has to change it.
  bool music = true;
  void Count() { ++count; }
  void Add(int amount) { sum += amount; }
  // Counts the calls as well as keeping the value, so a repeated report of the same value would
  // show.
  void SetVolume(float v) {
    volume = v;
    ++volumeCalls;
  }
  void SetMusic(bool on) { music = on; }
  // The scene's "action" entries find these methods by the strings given here, so a changed name
  // has to change in both places.
  void Reflect(eng::Fields& f) override {
    f.Action("Count", &UiTestTarget::Count);
    f.Action("Add", &UiTestTarget::Add);
    f.Action("SetVolume", &UiTestTarget::SetVolume);
    f.Action("SetMusic", &UiTestTarget::SetMusic);
  }
};
TB_REGISTER_COMPONENT(UiTestTarget);

// Both sprites share this picture; the tests tell them apart by sprite name.
const char* const SVG =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50"><rect width="100" height="50" fill="#3080f0"/></svg>)";

// Widgets at fixed places: the button at (100, 100) 200x80, the slider from x 100 to 1100 at
// y 300, the switch at (100, 500) 120x60.
const char* const SCENE = R"([
  {"name": "Target", "components": [{"type": "UiTestTarget"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Play", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                           "anchoredPosition": [100, 100], "sizeDelta": [200, 80]}},
      {"type": "Image", "fields": {"color": [0.2, 0.6, 1, 1]}},
      {"type": "Button", "fields": {
        "look": {"normal": "sprite:ui/up", "pressed": "sprite:ui/down"},
        "onClick": [{"target": {"ref": "/Target"}, "component": "UiTestTarget", "action": "Count"},
                    {"target": {"ref": "/Target"}, "component": "UiTestTarget", "action": "Add", "argument": 5}]}}]},
    {"name": "Volume", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                           "anchoredPosition": [100, 300], "sizeDelta": [1000, 40]}},
      {"type": "Image"},
      {"type": "Slider", "fields": {"minValue": 0, "maxValue": 10, "wholeNumbers": true, "fillRect": {"ref": "Fill"},
        "onValueChanged": [{"target": {"ref": "/Target"}, "component": "UiTestTarget", "action": "SetVolume"}]}}],
     "children": [{"name": "Fill", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [0, 0]}}, {"type": "Image"}]}]},
    {"name": "Music", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                           "anchoredPosition": [100, 500], "sizeDelta": [120, 60]}},
      {"type": "Image"},
      {"type": "Toggle", "fields": {"isOn": true, "graphic": {"ref": "Knob"},
        "onValueChanged": [{"target": {"ref": "/Target"}, "component": "UiTestTarget", "action": "SetMusic"}]}}],
     "children": [{"name": "Knob", "components": [{"type": "RectTransform"}, {"type": "Image", "fields": {"raycastTarget": false}}]}]}
  ]}
])";

class WidgetTest : public test::UiFixture {
 protected:
  // The files have to be in place before the engine starts on the folder, and the target exists
  // only once the scene is loaded.
  void SetUp() override {
    content_.Write("assets/sprites/ui/up.svg", SVG);
    content_.Write("assets/sprites/ui/down.svg", SVG);
    content_.Write("data/scenes/Widgets.json", SCENE);
    StartEngine(content_.Root());
    engine->LoadSceneNow("Widgets");
    target = eng::FindObjectOfType<UiTestTarget>();
  }
  template <class T>
  T* On(const std::string& name) {
    // The name must be in the loaded scene, because the found object is used without a check.
    return eng::Find(name)->GetComponent<T>();
  }

  test::TempContent content_;
  UiTestTarget* target = nullptr;
};

TEST_F(WidgetTest, AButtonClickCallsItsBoundActionsWithTheirArguments) {
  Tap({150, 150});
  EXPECT_EQ(target->count, 1);
  EXPECT_EQ(target->sum, 5);
  // A press that ends off the button is no click.
  Press(0, {150, 150});
  Frames(1);
  // The button ends at y 180 and the slider starts at 300 and ends at 340, so y 400 lies on
  // neither.
  Release(0, {150, 400});
  Frames(1);
  EXPECT_EQ(target->count, 1);
}

TEST_F(WidgetTest, AButtonShowsItsLooksAndAnUninteractableOneGetsNoClick) {
  auto* button = On<eng::Button>("Play");
  auto* image = On<eng::Image>("Play");
  Frames(1);
  EXPECT_EQ(image->ShownSprite().name, "ui/up");
  Press(0, {150, 150});
  Frames(1);
  EXPECT_EQ(image->ShownSprite().name, "ui/down");
  // The red of 0.2 that the scene gives the image comes through unchanged.
  EXPECT_FLOAT_EQ(image->ShownColor().r, 0.2f) << "a state with its own sprite is not tinted as well";
  Release(0, {150, 150});
  Frames(1);
  EXPECT_EQ(image->ShownSprite().name, "ui/up");

  button->interactable = false;
  Tap({150, 150});
  // The one click is the press and release above; the tap on the disabled button added none.
  EXPECT_EQ(target->count, 1);
  EXPECT_EQ(image->ShownSprite().name, "ui/up");  // no disabled sprite: the normal one, tinted
  // The tint multiplies the image's own colour: red is 0.2 times the disabled red, and alpha is 1
  // times the disabled alpha.
  EXPECT_FLOAT_EQ(image->ShownColor().r, 0.2f * button->disabledColor.r);
  EXPECT_FLOAT_EQ(image->ShownColor().a, button->disabledColor.a);
  button->interactable = true;
  Tap({150, 150});
  EXPECT_EQ(target->count, 2);
}

TEST_F(WidgetTest, ASliderFollowsThePointerAndReportsWholeValues) {
  auto* slider = On<eng::Slider>("Volume");
  // The slider spans x 100 to 1100: (830 - 100) / 1000 = 0.73, which is 7.3 on a scale of 10 and
  // rounds to 7.
  Press(5, {830, 320});  // 73% along
  Frames(1);
  EXPECT_FLOAT_EQ(slider->value, 7);
  EXPECT_FLOAT_EQ(target->volume, 7);
  MoveTo(5, {1050, 320});  // 95%: rounds to 10
  Frames(1);
  EXPECT_FLOAT_EQ(slider->value, 10);
  MoveTo(5, {1900, 800});  // past the end and off the slider: still held, clamped, no new call
  Frames(1);
  Release(5, {1900, 800});
  Frames(1);
  EXPECT_FLOAT_EQ(slider->value, 10);
  // One call for 7 and one for 10; the move past the end leaves the value at 10 and so reports
  // nothing.
  EXPECT_EQ(target->volumeCalls, 2);
  // The fill's right anchor is the value's share of the range, here 10 / 10.
  EXPECT_FLOAT_EQ(On<eng::RectTransform>("Fill")->anchorMax.x, 1);

  // A value set from code is rounded like a dragged one: 2.4 becomes 2, and the fill ends at 2 /
  // 10.
  slider->SetValue(2.4f);
  Frames(1);
  EXPECT_FLOAT_EQ(slider->value, 2);
  EXPECT_FLOAT_EQ(On<eng::RectTransform>("Fill")->anchorMax.x, 0.2f);
}

// The knob's image has raycastTarget off in the scene, so it does not catch the taps meant for the
// switch below it.
TEST_F(WidgetTest, ASwitchFlipsOnEachClickAndShowsItsKnobOnlyWhileOn) {
  auto* toggle = On<eng::Toggle>("Music");
  auto* knob = On<eng::Image>("Knob");
  Tap({150, 520});
  EXPECT_FALSE(toggle->isOn);
  EXPECT_FALSE(target->music);
  EXPECT_FALSE(knob->Enabled());
  Tap({150, 520});
  EXPECT_TRUE(toggle->isOn);
  EXPECT_TRUE(target->music);
  EXPECT_TRUE(knob->Enabled());
  // Setting it from code without notice calls nothing.
  toggle->SetIsOn(false, false);
  EXPECT_TRUE(target->music);
}

TEST_F(WidgetTest, ABindingWhoseArgumentDoesNotFitIsSkippedWithoutHarm) {
  auto* button = On<eng::Button>("Play");
  // Add takes an int, so this text cannot be passed and the sum stays 0, while Count, bound before
  // it, still runs.
  button->onClick[1].argument = "five";
  Tap({150, 150});
  EXPECT_EQ(target->count, 1);
  EXPECT_EQ(target->sum, 0);
}

}  // namespace
