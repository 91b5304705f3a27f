/*
 * Checks how keys and on-screen buttons become each fighter's move state. Events go into the
 * engine's input, the UI marks the buttons as pressed, and the controllers combine keys and
 * buttons into one intent, where left and right together mean a jump. The UI handles a touch after
 * the controllers have run, so a touch needs two frames to reach the move state. Touches are aimed
 * at the laid-out centres of the match's own buttons.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "fighter/ButtonsData.h"
#include "fighter/MovementButton.h"
#include "match/DuelFixture.h"

namespace {

using K = ControllerKind;
using M = Ninja::MoveState;

class ControllerTest : public test::DuelFixture {
 protected:
  // Takes a pointer to a ButtonsData member, so test rows can name a button before a fight exists.
  // Both references must resolve when it is called.
  MovementButton& Button(eng::Ref<MovementButton> ButtonsData::*which) {
    return *(Match().buttons.Get()->*which).Get();
  }
  static eng::Vec2 Centre(MovementButton& button) {
    eng::Rect r = button.GetComponent<eng::RectTransform>()->LayoutRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  void Touch(int finger, MovementButton& button) { engine->input().PointerEvent(finger, Centre(button), true); }
  void Lift(int finger, eng::Vec2 at) { engine->input().PointerEvent(finger, at, false); }
};

TEST_F(ControllerTest, KeysAndTouchesMakeTheIntentOfEachPlayer) {
  StartFight(K::p1NinjaController, K::p2NinjaController);
  SkipCountdown();
  // Everything in a row is held at the same time. A with the right button gives a jump, because a
  // side counts as held by key or by touch.
  struct Case {
    const char* what;
    std::vector<const char*> keys;
    std::vector<eng::Ref<MovementButton> ButtonsData::*> touched;
    M p1, p2;
  } cases[] = {
      {"nothing", {}, {}, M::none, M::none},
      {"A", {"A"}, {}, M::turnLeft, M::none},
      {"D", {"D"}, {}, M::turnRight, M::none},
      {"A with the right button", {"A"}, {&ButtonsData::p1Button2}, M::jump, M::none},
      {"both of player 1's buttons", {}, {&ButtonsData::p1Button1, &ButtonsData::p1Button2}, M::jump, M::none},
      {"arrows", {"Left", "Right"}, {}, M::none, M::jump},
      {"right arrow and player 2's left button", {"Right"}, {&ButtonsData::p2Button1}, M::none, M::jump},
      {"player 2's right button", {}, {&ButtonsData::p2Button2}, M::none, M::turnRight},
  };
  for (const Case& c : cases) {
    for (const char* key : c.keys) Press(key);
    // Each touch gets a finger id of its own, so two buttons can be held at once.
    int finger = 1;
    for (auto which : c.touched) Touch(finger++, Button(which));
    Frames(2);
    EXPECT_EQ(P1().moveState, c.p1) << c.what;
    EXPECT_EQ(P2().moveState, c.p2) << c.what;
    for (const char* key : c.keys) Release(key);
    // The corner is away from the buttons, yet this frees them, since a press belongs to its
    // finger and not to the place where it lifts. The two frames after it bring the state back to
    // none for the next row.
    for (int f = 1; f < finger; ++f) Lift(f, {0, 0});
    Frames(2);
  }
}

TEST_F(ControllerTest, LettingGoOfOneOfTwoButtonsTurnsAndEndsTheJumpPushThatFrame) {
  StartFight(K::p1NinjaController, K::basicAIController);
  SkipCountdown();
  Touch(1, Button(&ButtonsData::p1Button1));
  Touch(2, Button(&ButtonsData::p1Button2));
  Seconds(0.1f);
  ASSERT_EQ(P1().moveState, M::jump);
  // Finger 1 stays on the left button, so what is left of the jump is a left turn.
  Lift(2, Centre(Button(&ButtonsData::p1Button2)));
  Frames(2);  // the UI hears the lift after this frame's controllers; the next frame reads it
  EXPECT_EQ(P1().moveState, M::turnLeft);
  EXPECT_FALSE(Button(&ButtonsData::p1Button2).Pressed());
  Lift(1, {0, 0});
}

TEST_F(ControllerTest, AFingerThatSlidesOffKeepsTheButtonPressedUntilItLifts) {
  StartFight(K::p1NinjaController, K::basicAIController);
  SkipCountdown();
  MovementButton& left = Button(&ButtonsData::p1Button1);
  Touch(1, left);
  Frames(1);
  // The press stays with the button where the finger came down, wherever the finger moves
  // afterwards.
  engine->input().PointerMove(1, {960, 300});
  Frames(3);
  EXPECT_TRUE(left.Pressed());
  EXPECT_EQ(P1().moveState, M::turnLeft);
  Lift(1, {960, 300});
  Frames(2);
  EXPECT_FALSE(left.Pressed());
  EXPECT_EQ(P1().moveState, M::none);
}

// Letting go gives the partner its own look back, also when a pause lets go: the paused HUD hides
// the held button, so it never hears its finger lift.
TEST_F(ControllerTest, HoldingOneButtonShowsThePartnersUpLookUntilLetGoOrPaused) {
  struct Case {
    const char* letGoBy;
    bool pause;
  } cases[] = {{"lifting the finger", false}, {"a pause", true}};
  for (const Case& c : cases) {
    // Each case starts its own fight and takes the buttons and the partner's own look from it.
    StartFight(K::p1NinjaController, K::basicAIController);
    SkipCountdown();
    MovementButton& left = Button(&ButtonsData::p1Button1);
    MovementButton& right = Button(&ButtonsData::p1Button2);
    // Reads the look anew at each call, while the copy below keeps the one from before the touch.
    const auto look = [&] { return right.GetComponent<eng::Button>()->look; };
    eng::ButtonLook own = look();
    Touch(1, left);
    Frames(1);
    EXPECT_EQ(look(), right.upState) << c.letGoBy;
    // The finger is still down here, so the pause itself has to release the button.
    if (c.pause) Match().PauseGame();
    else Lift(1, Centre(left));
    Frames(1);
    EXPECT_FALSE(left.Pressed()) << c.letGoBy;
    EXPECT_EQ(look(), own) << c.letGoBy;
    if (!c.pause) continue;
    // This lift comes while the button is hidden. The checks after resuming make sure that the old
    // press does not come back as a turn.
    Lift(1, Centre(left));
    Match().ResumeGame();
    Frames(2);
    EXPECT_EQ(look(), own) << "after resuming";
    EXPECT_EQ(P1().moveState, M::none) << "after resuming";
  }
}

TEST_F(ControllerTest, PlayerTwoIgnoresPlayerOnesKeys) {
  // Player 1 has the empty controller here, so the keys that would make it jump must move neither
  // fighter.
  StartFight(K::emptyController, K::p2NinjaController);
  SkipCountdown();
  Press("A");
  Press("D");
  Frames(2);
  EXPECT_EQ(P2().moveState, M::none);
  EXPECT_EQ(P1().moveState, M::none) << "an empty controller never presses anything";
}

}  // namespace
