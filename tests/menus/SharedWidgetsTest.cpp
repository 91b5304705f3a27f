/*
 * Runs small menu widgets in a started game and checks what they show after a counted number of
 * frames. A test builds its objects in code, wires them to the widget, lets frames pass and reads
 * the result off a text, picture, position, sound or saved value. What a widget picks up at its
 * start, such as the balances, the master volume or the music choice, has to be set before the
 * first frame runs. Waits are counted at 60 frames a second and end a little before or after an
 * expected change, so that a frame more or less does not decide the outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "menus/Bob.h"
#include "menus/CutsceneSlideshow.h"
#include "menus/EnableMusic.h"
#include "menus/LoadScene.h"
#include "menus/ResetPosition.h"
#include "menus/ResetScroll.h"
#include "menus/Scroller.h"
#include "menus/Slideshow.h"
#include "menus/TopBar.h"
#include "menus/VolumeAdjuster.h"
#include "progression/ProgressionFixture.h"

namespace test {
namespace {

constexpr int FRAMES_PER_SECOND = 60;

class SharedWidgetsTest : public ProgressionFixture {
 protected:
  void SetUp() override {
    ProgressionFixture::SetUp();
    StartGame();
  }
  // Adding 0.5 before the cast rounds to the nearest frame, where the cast alone would drop one if
  // the product fell just under a whole number. Seconds(1.05f) is 63 frames.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * FRAMES_PER_SECOND + 0.5f)); }
  eng::Text* MakeText(const std::string& name) { return Create(name)->AddComponent<eng::Text>(); }
};

// Funds() already holds the new balances when Animate is called, and its arguments are the old
// ones to count from. After one second gold reads 120, halfway from 100 to 140, so a count-up
// takes two seconds.
TEST_F(SharedWidgetsTest, TheTopBarCountsUpToTheNewBalancesAndStops) {
  Funds().gold = 100;
  Funds().silver = 1000;
  eng::Text* gold = MakeText("Gold");
  eng::Text* silver = MakeText("Silver");
  TopBar* bar = AddConfigured<TopBar>(Create("Bar"), [&](TopBar& b) {
    b.goldText = gold;
    b.silverText = silver;
  });
  Frames(1);
  EXPECT_EQ(gold->text, "100");
  EXPECT_FALSE(bar->Enabled());

  Funds().gold = 140;
  Funds().silver = 1400;
  bar->Animate(100, 1000);
  Seconds(1);
  EXPECT_EQ(gold->text, "120");
  EXPECT_EQ(silver->text, "1200");
  // Brings the total to 2.05 seconds, just past the end of the count-up, so the exact balances
  // must show.
  Seconds(1.05f);
  EXPECT_EQ(gold->text, "140");
  EXPECT_EQ(silver->text, "1400");
  EXPECT_FALSE(bar->Enabled()) << "the frame tick is off between count-ups";

  Funds().gold = 180;
  bar->Animate(140, 1400);
  // Halfway from 140 to 180 is 160. Time left over from the first count-up would put the text
  // further along.
  Seconds(1);
  EXPECT_EQ(gold->text, "160") << "a second count-up runs its whole length again";
}

/// A slideshow of three slides whose pictures are told apart by name.
class SlideshowTest : public SharedWidgetsTest {
 protected:
  // One set-up serves both kinds of show, which need only have the same topImage, bottomImage and
  // slides fields. Call it before Shown(), since the two image pointers are null until then.
  template <class Show>
  Show* MakeShow() {
    top = Create("Top")->AddComponent<eng::Image>();
    bottom = Create("Bottom")->AddComponent<eng::Image>();
    return AddConfigured<Show>(Create("Show"), [this](Show& s) {
      s.topImage = top;
      s.bottomImage = bottom;
      s.slides = {eng::SpriteRef{"one"}, eng::SpriteRef{"two"}, eng::SpriteRef{"three"}};
    });
  }
  // The top picture is the slide fading out and the bottom one the slide it reveals, so "one/two"
  // means that one is giving way to two.
  std::string Shown() const { return top->sprite.name + "/" + bottom->sprite.name; }

  eng::Image* top = nullptr;
  eng::Image* bottom = nullptr;
};

// A slide takes 2 + 3 = 5 seconds. The looks come at about 1.9, 3.5 and 5.1 seconds, then 5
// seconds apart, so each later look falls just after a change of pair.
TEST_F(SlideshowTest, EachSlideStaysTwoSecondsFadesForThreeAndTheShowWraps) {
  MakeShow<Slideshow>();
  Frames(1);
  EXPECT_EQ(Shown(), "one/two");
  Seconds(1.9f);
  EXPECT_EQ(Shown(), "one/two");
  EXPECT_FLOAT_EQ(top->color.a, 1);
  Seconds(1.6f);  // halfway through the fade
  EXPECT_EQ(Shown(), "one/two");
  // At 3.5 seconds the fade has run 1.5 of its 3 seconds, hence an alpha of 0.5. The tolerance
  // allows for a frame or two, each worth about 0.006.
  EXPECT_NEAR(top->color.a, 0.5f, 0.05f);
  Seconds(1.6f);
  EXPECT_EQ(Shown(), "two/three");
  // The top picture must be opaque again once the pair has moved on, or the new slide would start
  // half faded.
  EXPECT_FLOAT_EQ(top->color.a, 1);
  Seconds(5);
  EXPECT_EQ(Shown(), "three/one");
  Seconds(5);
  EXPECT_EQ(Shown(), "one/two") << "after the third slide the first comes again";
}

TEST_F(SlideshowTest, ACutsceneCaptionsEachSlideAndLeavesAfterTheLast) {
  eng::Text* caption = MakeText("Caption");
  auto* show = MakeShow<CutsceneSlideshow>();
  // These fields are filled in after the component is added, which is early enough because no
  // frame has run yet.
  show->textbox = caption;
  show->texts = {"first", "second", "third"};
  show->finishedLevelName = "Home";
  Frames(1);
  EXPECT_EQ(caption->text, "first");
  Seconds(2.1f);
  EXPECT_EQ(caption->text, "second") << "the caption of the slide being revealed";
  Seconds(5);
  EXPECT_EQ(caption->text, "third");
  EXPECT_EQ(eng::ActiveSceneName(), "");
  Seconds(3.1f);
  EXPECT_EQ(Shown(), "three/one");
  Seconds(2.1f);
  EXPECT_EQ(eng::ActiveSceneName(), "Home") << "the last slide stays its pause, then the next scene loads";
}

TEST_F(SharedWidgetsTest, TheVolumeReadsAsAWholePercentageWithHalvesToEven) {
  const struct {
    float volume;
    // 12.5 goes down to 12 and 13.5 up to 14, each to the even neighbour. Rounding halves up would
    // give 13% for 0.125 and 1% for 0.005.
    const char* shown;
  } cases[] = {{0.5f, "50%"}, {0.125f, "12%"}, {0.135f, "14%"}, {0, "0%"}, {1, "100%"}, {0.005f, "0%"}};
  for (const auto& c : cases) EXPECT_EQ(VolumeAdjuster::Percentage(c.volume, "%"), c.shown) << c.volume;
}

TEST_F(SharedWidgetsTest, TheVolumeSliderStartsAtTheMasterVolumeAndSavesItsChanges) {
  eng::Audio::SetMasterVolume(0.25f);
  auto* slider = Create("Slider")->AddComponent<eng::Slider>();
  eng::Text* text = MakeText("Percent");
  auto* adjuster = AddConfigured<VolumeAdjuster>(Create("Volume"), [&](VolumeAdjuster& v) {
    v.slider = slider;
    v.text = text;
  });
  Frames(1);
  EXPECT_FLOAT_EQ(slider->value, 0.25f);
  EXPECT_EQ(text->text, "25%");
  adjuster->ChangeVolume(0.8f);
  EXPECT_FLOAT_EQ(eng::Audio::MasterVolume(), 0.8f);
  EXPECT_EQ(text->text, "80%");
  // The default of -1 is no possible volume, so a key that was never written cannot pass for a
  // saved one.
  EXPECT_FLOAT_EQ(Store().GetFloat(SaveGame::VOLUME_KEY, -1), 0.8f);
  // The master volume is set through a static call and belongs to no object of this test, so it is
  // put back to full here.
  eng::Audio::SetMasterVolume(1);
}

TEST_F(SharedWidgetsTest, TheMusicSwitchShowsAndSavesTheChoiceAndSilencesTheLoop) {
  Save().music = false;
  auto* toggle = Create("Switch")->AddComponent<eng::Toggle>();
  eng::GameObject* music = Create("Music");
  music->tag = "Music";
  auto* loop = music->AddComponent<eng::AudioSource>();
  loop->loop = true;
  auto* enable = AddConfigured<EnableMusic>(Create("Music switch"), [&](EnableMusic& e) { e.toggle = toggle; });
  Frames(1);
  EXPECT_FALSE(toggle->isOn);
  enable->ToggleMusic(true);
  EXPECT_TRUE(loop->IsPlaying());
  EXPECT_EQ(Store().GetInt(SaveGame::MUSIC_KEY, -1), SaveGame::FALSE_INT + 1);
  enable->ToggleMusic(false);
  EXPECT_FALSE(loop->IsPlaying());
  EXPECT_EQ(Store().GetInt(SaveGame::MUSIC_KEY, -1), SaveGame::FALSE_INT);
}

// Load() is also called directly on the disabled button's object, because a disabled button alone
// would not show that Load() itself leaves a scene that does not exist alone.
TEST_F(SharedWidgetsTest, ASceneButtonIsDisabledWhileItsSceneDoesNotExist) {
  auto makeButton = [this](const std::string& scene) {
    eng::GameObject* object = Create(scene);
    auto* button = object->AddComponent<eng::Button>();
    AddConfigured<LoadScene>(object, [&](LoadScene& l) { l.sceneName = scene; });
    return button;
  };
  eng::Button* missing = makeButton("NoSuchScreen");
  eng::Button* home = makeButton("Home");
  Frames(1);
  EXPECT_FALSE(missing->interactable);
  EXPECT_TRUE(home->interactable);
  missing->gameObject().GetComponent<LoadScene>()->Load();
  Frames(1);
  EXPECT_EQ(eng::ActiveSceneName(), "") << "nothing loads";
  // With the time scale at 0 the load must still go through, so a scene can be left while game
  // time stands still.
  eng::Time::SetTimeScale(0);
  home->gameObject().GetComponent<LoadScene>()->Load();
  Frames(1);
  EXPECT_EQ(eng::ActiveSceneName(), "Home");
}

TEST_F(SharedWidgetsTest, BobSwingsFromItsStartTwiceItsHeightDownOnceEveryPeriod) {
  eng::GameObject* object = Create("Bobbing");
  object->transform().SetLocalPosition({0, 5, 0});
  object->AddComponent<Bob>();
  // Both extremes begin at the start height, so highest stays 5 only if the object never rises
  // above it.
  float lowest = 5, highest = 5;
  for (int frame = 0; frame < 3 * FRAMES_PER_SECOND; ++frame) {
    Frames(1);
    lowest = std::min(lowest, object->transform().LocalPosition().y);
    highest = std::max(highest, object->transform().LocalPosition().y);
    // Index 90 is halfway through the 180 frames of a three-second period, where the object is at
    // its lowest, 2 below its start at 5.
    if (frame == 3 * FRAMES_PER_SECOND / 2) {
      EXPECT_NEAR(object->transform().LocalPosition().y, 3, 0.01f);
    }
  }
  EXPECT_NEAR(lowest, 3, 0.001f);
  EXPECT_FLOAT_EQ(highest, 5);
  Frames(1);
  EXPECT_NEAR(object->transform().LocalPosition().y, 5, 0.01f) << "one period later it is back at the top";
}

// An object that never moved would also stay within 51.2 either way, so the test asks as well that
// it got below -50.
TEST_F(SharedWidgetsTest, AScrollerWithAResetLoopsOverOneHeight) {
  eng::GameObject* object = Create("Clouds");
  AddConfigured<Scroller>(object, [](Scroller& s) { s.scrollSpeed = 40; });
  object->AddComponent<ResetScroll>();
  float lowest = 0, highest = 0;
  for (int frame = 0; frame < 10 * FRAMES_PER_SECOND; ++frame) {
    Frames(1);
    lowest = std::min(lowest, object->transform().LocalPosition().y);
    highest = std::max(highest, object->transform().LocalPosition().y);
  }
  EXPECT_LT(highest, 51.2f);
  EXPECT_GE(lowest, -51.2f);
  EXPECT_LT(lowest, -50) << "it went round";
}

TEST_F(SharedWidgetsTest, AResetPositionSnapsBackEveryPeriod) {
  eng::GameObject* object = Create("Rig");
  object->transform().SetLocalPosition({1, 2, 0});
  object->transform().SetLocalRotation(30);
  object->AddComponent<ResetPosition>();
  // This frame lets the component take note of the pose to return to, so the object may only be
  // moved after it.
  Frames(1);
  object->transform().SetLocalPosition({4, 4, 0});
  object->transform().SetLocalRotation(90);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(object->transform().LocalPosition().x, 4);
  // The object is still where it was put after 31 frames and back after 64, which places the snap
  // around one second.
  Seconds(0.55f);
  EXPECT_FLOAT_EQ(object->transform().LocalPosition().x, 1);
  EXPECT_FLOAT_EQ(object->transform().LocalPosition().y, 2);
  EXPECT_FLOAT_EQ(object->transform().LocalRotation(), 30);
}

}  // namespace
}  // namespace test
