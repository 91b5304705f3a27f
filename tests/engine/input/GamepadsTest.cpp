#include <SDL.h>
#include <gtest/gtest.h>

#include "match/DuelFixture.h"

namespace {

// The real fight with an offscreen window, so SDL's event queue reaches the engine as in a
// windowed game; game pad events are pushed into it as SDL would send them.
class GamepadsTest : public test::DuelFixture {
 protected:
  static constexpr SDL_JoystickID PAD_A = 41;
  static constexpr SDL_JoystickID PAD_B = 42;

  void Configure(eng::EngineOptions& options) override {
    options.headless = false;
    options.offscreen = true;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  void SetUp() override {
    test::DuelFixture::SetUp();
    StartFight(ControllerKind::p1NinjaController, ControllerKind::p2NinjaController);
    SkipCountdown();
  }
  static void Button(SDL_JoystickID pad, int button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = pad;
    e.cbutton.button = static_cast<Uint8>(button);
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
  }
  static void Axis(SDL_JoystickID pad, int axis, int value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = static_cast<Sint16>(value);
    SDL_PushEvent(&e);
  }
  static void Removed(SDL_JoystickID pad) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    e.cdevice.which = pad;
    SDL_PushEvent(&e);
  }
};

using Move = Ninja::MoveState;

// The first pad seen steers player 1 and the second player 2: shoulders, triggers and the d-pad's
// sides are the two buttons, and both together jump as on the keyboard.
TEST_F(GamepadsTest, EachPadSteersItsPlayerWithTheTwoButtons) {
  struct Step {
    const char* what;
    std::function<void()> push;
    Move p1, p2;
  } steps[] = {
      {"pad A left shoulder", [] { Button(PAD_A, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true); }, Move::turnLeft,
       Move::none},
      {"pad A right trigger too: jump", [] { Axis(PAD_A, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000); }, Move::jump,
       Move::none},
      {"pad B d-pad right", [] { Button(PAD_B, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true); }, Move::jump, Move::turnRight},
      {"a trigger at half way stays held", [] { Axis(PAD_A, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 12000); }, Move::jump,
       Move::turnRight},
      {"pad A trigger let go", [] { Axis(PAD_A, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0); }, Move::turnLeft,
       Move::turnRight},
      {"pad A d-pad left while the shoulder is held", [] { Button(PAD_A, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true); },
       Move::turnLeft, Move::turnRight},
      {"the shoulder let go: the d-pad still holds left",
       [] { Button(PAD_A, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false); }, Move::turnLeft, Move::turnRight},
      {"pad B unplugged lets go of its button", [] { Removed(PAD_B); }, Move::turnLeft, Move::none},
      {"pad A d-pad let go", [] { Button(PAD_A, SDL_CONTROLLER_BUTTON_DPAD_LEFT, false); }, Move::none, Move::none},
  };
  for (const Step& step : steps) {
    step.push();
    Frames(1);
    EXPECT_EQ(P1().moveState, step.p1) << step.what;
    EXPECT_EQ(P2().moveState, step.p2) << step.what;
  }
}

// Menus: the d-pad and the stick move the focus with the arrow keys' names, A confirms, B goes back.
TEST_F(GamepadsTest, AnyPadWorksTheMenus) {
  Button(PAD_A, SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
  Button(PAD_A, SDL_CONTROLLER_BUTTON_A, true);
  Frames(1);
  EXPECT_TRUE(engine->input().Held("Down"));
  EXPECT_TRUE(engine->input().Held("Return"));
  Axis(PAD_B, SDL_CONTROLLER_AXIS_LEFTY, -30000);
  Frames(1);
  EXPECT_TRUE(engine->input().Held("Up"));
  Button(PAD_B, SDL_CONTROLLER_BUTTON_B, true);
  Frames(2);
  EXPECT_NE(eng::Find("PauseMenu"), nullptr) << "B is the back key: in a fight it pauses";
  EXPECT_EQ(engine->ActiveSceneName(), "Hills");
}

}  // namespace
