#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/Countdown.h"
#include "match/DuelFixture.h"
#include "match/TimeController.h"

namespace {

class TimeControlTest : public test::DuelFixture {
 protected:
  TimeController& Time() { return *State().tc; }
  static float Scale() { return eng::Time::TimeScale(); }
};

TEST_F(TimeControlTest, APauseShrinksThePhysicsStepWithTheScaleAndRestoresBoth) {
  ASSERT_FLOAT_EQ(Time().OriginalFixedDeltaTime(), 0.02f);
  Time().PauseTime(0.2f);
  EXPECT_FLOAT_EQ(Scale(), 0.25f);
  EXPECT_FLOAT_EQ(eng::Time::FixedDeltaTime(), 0.005f);
  Time().UnfreezeTime();
  EXPECT_FLOAT_EQ(Scale(), 1);
  EXPECT_FLOAT_EQ(eng::Time::FixedDeltaTime(), 0.02f);
}

// Frames are 1/60 real seconds: a 0.2 s pause ends after 12 frames of real time, whatever the scale.
TEST_F(TimeControlTest, OverlappingHitPausesEndWithTheFirstAndADeathCancelsThem) {
  Time().WeaponPauseTime();
  Frames(6);
  Time().WeaponPauseTime();
  Frames(5);
  EXPECT_FLOAT_EQ(Scale(), 0.25f);
  Frames(1);
  EXPECT_FLOAT_EQ(Scale(), 1) << "the first pause restores 0.2 s after the first hit";
  Time().WeaponPauseTime();
  Frames(6);
  Time().DeathPauseTime();
  Frames(60);
  EXPECT_FLOAT_EQ(Scale(), 0.25f) << "the hit's restore was dropped";
  Frames(60);
  EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(TimeControlTest, TheFightOpensWithThreeTwoOneFightInFrozenTime) {
  StartFight();
  auto* countdown = eng::FindObjectOfType<Countdown>();
  ASSERT_NE(countdown, nullptr);
  eng::Text* label = countdown->text.Get();
  std::vector<std::string> shown, signalled;
  countdown->shown.Connect(*Create("Listener"), [&](const std::string& text) { signalled.push_back(text); });
  int frames = 0;
  float frozenY = 0;
  while (eng::FindObjectOfType<Countdown>() && frames < 600) {
    Frames(1);
    ++frames;
    if (!eng::FindObjectOfType<Countdown>()) break;
    if (shown.empty() || shown.back() != label->text) shown.push_back(label->text);
    EXPECT_EQ(Scale(), 0) << "frozen while " << label->text;
    if (frames == 1) frozenY = P1().transform().Position().y;  // the scene's first frame was already under way
    EXPECT_EQ(P1().transform().Position().y, frozenY) << "no physics";
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "FIGHT!"}));
  EXPECT_EQ(signalled, shown) << "one signal per new text";
  EXPECT_NEAR(frames, 4 * FPS, 2);
  EXPECT_EQ(Scale(), 1) << "time runs in the pass that ends the countdown";
}

TEST_F(TimeControlTest, TheCountdownTakesTwiceAsLongInRealTimeAtThirtyFrames) {
  for (int fps : {60, 30}) {
    eng::Time::SetTargetFrameRate(fps);
    StartFight();
    double start = eng::Time::RealtimeSinceStartup();
    while (eng::FindObjectOfType<Countdown>()) Frames(1);
    EXPECT_NEAR(eng::Time::RealtimeSinceStartup() - start, 4.0 * 60 / fps, 0.1) << fps << " frames per second";
  }
}

TEST_F(TimeControlTest, TheLabelGrowsFromAHundredthAfterEachChange) {
  eng::GameObject* object = Create("Countdown");
  auto* countdown = object->AddComponent<Countdown>();
  countdown->text = Create("Label", object)->AddComponent<eng::Text>();
  const auto scale = [&] { return countdown->text->transform().LocalScale().x; };
  struct Step {
    float advance;
    int number;
    float scale;
    const char* text;
  } steps[] = {{0.0f, 3, 0.01f, "3"}, {0.25f, 3, 0.5f, "3"},      {0.5f, 3, 1, "3"},     {0.26f, 2, 0.02f, "2"},
               {1.0f, 1, 0.02f, "1"}, {1.0f, 0, 0.02f, "FIGHT!"}, {0.5f, 0, 1, "FIGHT!"}};
  for (const Step& s : steps) {
    countdown->Process(s.advance);
    EXPECT_EQ(countdown->countdownNumber, s.number);
    EXPECT_NEAR(scale(), s.scale, 1e-4) << s.text;
    EXPECT_EQ(countdown->text->text, s.text);
  }
  eng::Time::SetTimeScale(0);
  countdown->Process(0.5f);
  EXPECT_EQ(countdown->countdownNumber, -1);
  EXPECT_EQ(Scale(), 1);
}

TEST_F(TimeControlTest, PausingDuringAHitPauseAndResumingRunsAtFullSpeed) {
  StartFight();
  SkipCountdown();
  Time().WeaponPauseTime();
  Match().PauseGame();
  EXPECT_EQ(Scale(), 0);
  EXPECT_FALSE(Match().canvas->gameObject().ActiveSelf()) << "the HUD and the buttons hide";
  EXPECT_NE(eng::Find("PauseMenu"), nullptr);
  Seconds(1);
  EXPECT_EQ(Scale(), 0) << "the hit's restore was dropped";
  Match().ResumeGame();
  EXPECT_EQ(Scale(), 1);
  EXPECT_FLOAT_EQ(eng::Time::FixedDeltaTime(), 0.02f);
  EXPECT_TRUE(Match().canvas->gameObject().ActiveSelf());
}

TEST_F(TimeControlTest, TheBackKeyDuringAHitPauseLeavesWithNormalTime) {
  StartFight();
  SkipCountdown();
  Time().WeaponPauseTime();
  Press("Escape");
  Frames(2);
  Release("Escape");
  EXPECT_EQ(engine->ActiveSceneName(), "Home");
  EXPECT_EQ(Scale(), 1);
  EXPECT_FLOAT_EQ(eng::Time::FixedDeltaTime(), 0.02f);
}

}  // namespace
