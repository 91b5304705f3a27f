/*
 * Checks who controls the speed of time: hit pauses, a death's slow motion, the countdown, the
 * pause menu and leaving the fight. They share one global time scale and physics step, so the
 * tests overlap them and check that a late restore from one does not disturb another. A helper
 * runs the countdown to its end and notes its texts and length, while checking that nothing moves.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/Countdown.h"
#include "match/DuelFixture.h"
#include "match/TimeController.h"

namespace {

class TimeControlTest : public test::DuelFixture {
 protected:
  // Belongs to the next-fight settings, not to the fight scene, so it can be used before a fight
  // starts.
  TimeController& Time() { return *NextFight().timeController; }
  static float Scale() { return eng::Time::TimeScale(); }
  static Countdown& TheCountdown() { return *eng::FindObjectOfType<Countdown>(); }
  static const std::string& Label() { return TheCountdown().text->text; }

  struct CountdownRun {
    std::vector<std::string> texts;  // each text the label showed, in order
    int frames = 0;
  };
  /// Frames until the countdown has gone, checking after each that time stayed frozen; stops at
  /// the first frame that ran.
  CountdownRun RunCountdown() {
    // Call this once the countdown is running, which takes the scene's first frame; before that
    // the time scale need not be 0.
    CountdownRun run;
    // A second sign of frozen time: a fighter that falls or moves up shows that time ran, whatever
    // the scale says.
    const float frozenY = P1().transform().Position().y;
    // The limit of 20 seconds' worth of frames stops a countdown that never ends from hanging the
    // test.
    while (eng::FindObjectOfType<Countdown>() && run.frames < 20 * FPS) {
      // Notes a text only when it differs from the last one, so a label shown for 60 frames is one
      // entry.
      if (run.texts.empty() || run.texts.back() != Label()) run.texts.push_back(Label());
      if (Scale() != 0 || P1().transform().Position().y != frozenY) {
        ADD_FAILURE() << "time ran while " << Label() << " showed: scale " << Scale();
        break;
      }
      Frames(1);
      ++run.frames;
    }
    return run;
  }
};

TEST_F(TimeControlTest, APauseShrinksThePhysicsStepWithTheScaleAndRestoresBoth) {
  ASSERT_FLOAT_EQ(Time().OriginalFixedDeltaTime(), 0.02f);
  Time().PauseTime(0.2f);
  EXPECT_FLOAT_EQ(Scale(), 0.25f);
  // The step shrinks with the scale: 0.02 times 0.25 is 0.005.
  EXPECT_FLOAT_EQ(eng::Time::FixedDeltaTime(), 0.005f);
  Time().UnfreezeTime();
  EXPECT_FLOAT_EQ(Scale(), 1);
  EXPECT_FLOAT_EQ(eng::Time::FixedDeltaTime(), 0.02f);
}

// Frames are 1/60 real seconds: a 0.2 s pause ends after 12 frames of real time, whatever the scale.
TEST_F(TimeControlTest, OverlappingHitPausesEndWithTheFirstAndADeathCancelsThem) {
  // The first hit's pause ends at frame 12. The second hit comes at frame 6 and does not extend
  // it: at frame 11 time is still slow, at frame 12 it is normal.
  Time().WeaponPauseTime();
  Frames(6);
  Time().WeaponPauseTime();
  Frames(5);
  EXPECT_FLOAT_EQ(Scale(), 0.25f);
  Frames(1);
  EXPECT_FLOAT_EQ(Scale(), 1) << "the first pause restores 0.2 s after the first hit";
  Time().WeaponPauseTime();
  Frames(6);
  // The hit before it would restore time 6 frames from now. The death drops that restore and holds
  // slow motion for 120 frames, or 2 seconds, so frame 60 is still slow.
  Time().DeathPauseTime();
  Frames(60);
  EXPECT_FLOAT_EQ(Scale(), 0.25f) << "the hit's restore was dropped";
  Frames(60);
  EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(TimeControlTest, TheFightOpensWithThreeTwoOneFightInFrozenTime) {
  StartFight();
  std::vector<std::string> signalled;
  // Connected before the first frame, so that the signal for "3" is caught too.
  TheCountdown().shown.Connect(*Create("Listener"), [&](const std::string& text) { signalled.push_back(text); });
  Frames(1);  // the countdown starts in the scene's first frame
  CountdownRun run = RunCountdown();
  EXPECT_EQ(run.texts, (std::vector<std::string>{"3", "2", "1", "FIGHT!"}));
  EXPECT_EQ(signalled, run.texts) << "one signal per new text";
  // Four texts of one second each; the extra one is the frame run before the helper began
  // counting.
  EXPECT_NEAR(run.frames + 1, 4 * FPS, 2);
  EXPECT_EQ(Scale(), 1) << "time runs in the pass that ends the countdown";
}

// The pause menu stops the countdown where it is; resuming lets the countdown, not the fight, go on.
TEST_F(TimeControlTest, APauseDuringTheCountdownHoldsItAndTheFightStartsOnlyAfterFight) {
  struct Case {
    const char* pausedAt;
    float pausedSeconds;
    std::vector<std::string> after;
  } cases[] = {
      {"3", 5, {"3", "2", "1", "FIGHT!"}},  // longer than the whole countdown
      {"2", 0.5f, {"2", "1", "FIGHT!"}},
  };
  for (const Case& c : cases) {
    StartFight();
    ASSERT_TRUE(RunUntil([&] { return Label() == c.pausedAt && TheCountdown().countdownNumber >= 0; }, 5));
    // Ten frames into the current number, so the pause falls in the middle of a second and the
    // part already used must be remembered.
    Frames(10);
    const int left = TheCountdown().countdownNumber;
    Match().PauseGame();
    Seconds(c.pausedSeconds);
    // Must come before the next checks, which would follow a null pointer if the countdown had
    // gone.
    if (!eng::FindObjectOfType<Countdown>()) {
      ADD_FAILURE() << "the countdown ran on behind the pause at " << c.pausedAt;
      continue;
    }
    EXPECT_EQ(TheCountdown().countdownNumber, left) << "paused at " << c.pausedAt;
    EXPECT_EQ(Scale(), 0) << "paused at " << c.pausedAt;
    Match().ResumeGame();
    CountdownRun run = RunCountdown();
    EXPECT_EQ(run.texts, c.after) << "paused at " << c.pausedAt;
    // Paused at "2", three texts remain, so 3 times 60 less the 10 frames already used leaves 170.
    EXPECT_NEAR(run.frames, (left + 1) * FPS - 10, 2) << "the paused frames do not count";
    EXPECT_EQ(Scale(), 1) << "the fight runs once \"FIGHT!\" has gone";
  }
}

// The death's restore, still waiting, must not reach into the next fight's countdown.
TEST_F(TimeControlTest, TheBackKeyDuringADeathsSlowMotionLeavesTheNextCountdownFrozen) {
  StartFight();
  SkipCountdown();
  P2().TakeDamage(1000);
  Frames(2);
  ASSERT_FLOAT_EQ(Scale(), Time().timeScale) << "the death's slow motion";
  // With the fight already decided, this key leaves for "Home" instead of opening the pause menu.
  Press("Escape");
  Frames(2);
  Release("Escape");
  ASSERT_EQ(engine->ActiveSceneName(), "Home");
  // Started within the death's 2 seconds of slow motion, so a restore left waiting would fall
  // inside this 4-second countdown and unfreeze it.
  StartFight();
  Frames(1);
  CountdownRun run = RunCountdown();
  EXPECT_EQ(run.texts, (std::vector<std::string>{"3", "2", "1", "FIGHT!"}));
  EXPECT_EQ(Scale(), 1);
  EXPECT_FLOAT_EQ(eng::Time::FixedDeltaTime(), 0.02f);
}

TEST_F(TimeControlTest, TheCountdownTakesTwiceAsLongInRealTimeAtThirtyFrames) {
  for (int fps : {60, 30}) {
    eng::Time::SetTargetFrameRate(fps);
    StartFight();
    double start = eng::Time::RealtimeSinceStartup();
    while (eng::FindObjectOfType<Countdown>()) Frames(1);
    // The countdown moves on by the frame and not by the clock: its 240 frames take 4 seconds at
    // 60 a second and 8 at 30.
    EXPECT_NEAR(eng::Time::RealtimeSinceStartup() - start, 4.0 * 60 / fps, 0.1) << fps << " frames per second";
  }
}

TEST_F(TimeControlTest, TheLabelGrowsFromAHundredthAfterEachChange) {
  eng::GameObject* object = Create("Countdown");
  auto* countdown = object->AddComponent<Countdown>();
  countdown->text = Create("Label", object)->AddComponent<eng::Text>();
  const auto scale = [&] { return countdown->text->transform().LocalScale().x; };
  // The label's size is twice the seconds since the last change, kept between 0.01 and 1. After
  // 0.25 s it is 0.5 and after 0.75 s it is full. The next 0.26 s passes the full second by 0.01,
  // so "2" starts at 0.02.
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
  // No fight froze time here, so it is stopped by hand to show that the countdown's end starts it
  // again.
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
  // Longer than the 0.2 s hit pause, so its restore would have come due while the menu is open.
  Seconds(1);
  EXPECT_EQ(Scale(), 0) << "the hit's restore was dropped";
  Match().ResumeGame();
  // Full speed, not the quarter speed that held when the game was paused.
  EXPECT_EQ(Scale(), 1);
  EXPECT_FLOAT_EQ(eng::Time::FixedDeltaTime(), 0.02f);
  EXPECT_TRUE(Match().canvas->gameObject().ActiveSelf());
}

TEST_F(TimeControlTest, ThePhonesBackKeyDuringAHitPauseLeavesWithNormalTime) {
  StartFight();
  SkipCountdown();
  Time().WeaponPauseTime();
  // Unlike Escape, which pauses a running fight, this key leaves it at once.
  Press("Back");
  Frames(2);
  Release("Back");
  EXPECT_EQ(engine->ActiveSceneName(), "Home");
  EXPECT_EQ(Scale(), 1);
  EXPECT_FLOAT_EQ(eng::Time::FixedDeltaTime(), 0.02f);
}

TEST_F(TimeControlTest, EscapeInAFightPausesAndEscapeAgainResumes) {
  StartFight();
  SkipCountdown();
  Press("Escape");
  Frames(1);
  // Released for a frame, so that the second Escape counts as a new press and not as the same one
  // still held.
  Release("Escape");
  Frames(1);
  EXPECT_NE(eng::Find("PauseMenu"), nullptr);
  EXPECT_EQ(Scale(), 0);
  EXPECT_EQ(engine->ActiveSceneName(), "Hills") << "the fight stays";
  Press("Escape");
  Frames(1);
  Release("Escape");
  Frames(1);
  EXPECT_EQ(eng::Find("PauseMenu"), nullptr);
  EXPECT_EQ(Scale(), 1);
  EXPECT_TRUE(Match().canvas->gameObject().ActiveSelf());
}

}  // namespace
