/*
 * Runs the lesson of the first fight: a TutorialNinja dummy that puts fingers on player 1's
 * buttons, shows an instruction text and rises into the air when its health is low. StartLesson
 * builds the fight and fetches the dummy and the buttons; the tests then move, steer or hit, and
 * read the outcome through Fingers and Instruction. SetHealth brings on a phase without a hit,
 * while Hit goes through the hurt state. The last test leaves the dummy aside and checks that the
 * saved tutorial setting decides whether hint objects stay.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Services.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fighter/ButtonsData.h"
#include "fighter/MovementButton.h"
#include "fighter/TutorialNinja.h"
#include "match/DuelFixture.h"
#include "menus/ToggleTutorial.h"
#include "progression/SaveGame.h"
#include "progression/TutorialObject.h"

namespace test {
namespace {

constexpr int DUMMY_SUIT = 100;

/// What the lessons say to a player who last steered that way.
const struct Steering {
  const char* device;
  const char* key;  // pressed for a moment; none for the touch button
  const char* left;
  const char* right;
  const char* jump;
} STEERING[] = {
    {"pad", "Pad1Right", "PRESS THE LEFT SHOULDER TO TURN LEFT", "PRESS THE RIGHT SHOULDER TO TURN RIGHT",
     "PRESS BOTH SHOULDERS AT THE SAME TIME TO JUMP"},
    {"touch", nullptr, "PRESS LEFT TO TURN LEFT", "PRESS RIGHT TO TURN RIGHT",
     "PRESS BOTH BUTTONS AT THE SAME TIME TO JUMP"},
    {"keyboard", "Right", "PRESS A OR LEFT ARROW TO TURN LEFT", "PRESS D OR RIGHT ARROW TO TURN RIGHT",
     "PRESS A AND D, OR BOTH ARROWS, AT ONCE TO JUMP"},
};
// Tied to the row's position in STEERING: a row added before it would make this name another
// device.
const Steering& KEYBOARD = STEERING[2];

/// Player 1 by hand against the straw dummy of the first fight.
class TutorialNinjaTest : public DuelFixture {
 protected:
  void SetUp() override {
    DuelFixture::SetUp();
    StartLesson();
  }
  /// A fresh fight against the dummy, past its countdown.
  void StartLesson() {
    NextFight().sides[1].suitId = DUMMY_SUIT;
    StartFight(ControllerKind::p1NinjaController, ControllerKind::emptyController);
    Frames(1);
    dummy = dynamic_cast<TutorialNinja*>(&P2());
    // A failed ASSERT returns from this helper only; when SetUp made the call, gtest then skips
    // the test body.
    ASSERT_NE(dummy, nullptr);
    buttons = eng::FindObjectOfType<ButtonsData>();
    ASSERT_NE(buttons, nullptr);
    SkipCountdown();
  }
  /// The names of the fingers on player 1's left and right buttons.
  std::pair<std::string, std::string> Fingers() const {
    auto on = [](const MovementButton& button) {
      std::string names;
      // A child waiting to be destroyed is still listed, so it is left out. The names are joined,
      // so a second finger on one button shows up as a mismatch.
      for (auto* child : button.gameObject().transform().Children())
        if (!child->DestroyPending()) names += child->name;
      return names;
    };
    return {on(*buttons->p1Button1), on(*buttons->p1Button2)};
  }
  std::string Instruction() const {
    // A missing text object reads as an empty instruction, so "" means that nothing is shown in
    // either case.
    return eng::Find("TutorialText") ? eng::Find("TutorialText")->GetComponent<eng::Text>()->text : std::string();
  }
  void PlaceP1(float x) {
    P1().gameObject().transform().SetPosition({x, 1.7f, 0});
    Frames(2);
  }
  /// Player 1 turns right for a moment with the key, or with a finger on the touch button.
  void Steer(const Steering& with) {
    if (with.key) {
      Press(with.key);
    } else {
      // Pointer 1 goes down at the centre of the right button. The lift at (0, 0) need not be over
      // it, since an up goes to the element that took the down.
      eng::Rect r = buttons->p1Button2->GetComponent<eng::RectTransform>()->LayoutRect();
      engine->input().PointerEvent(1, {r.x + r.width / 2, r.y + r.height / 2}, true);
    }
    Frames(1);
    if (with.key) Release(with.key);
    else engine->input().PointerEvent(1, {0, 0}, false);
    Frames(2);  // the dummy may read the controller a frame late
  }
  /// A hit of that much damage, through the fighter's own hurt state.
  void Hit(float damage) {
    dummy->TakeDamage(damage);
    Frames(1);
  }

  // Both belong to the current fight, so StartLesson fetches them again for each new one.
  TutorialNinja* dummy = nullptr;
  ButtonsData* buttons = nullptr;
};

TEST_F(TutorialNinjaTest, TheFingerPointsAtTheButtonThatTurnsTowardsTheDummy) {
  // Four units to the dummy's right, the player has to turn left to face it; four to its left, the
  // other way round.
  PlaceP1(dummy->gameObject().transform().Position().x + 4);
  EXPECT_EQ(Fingers(), std::make_pair(std::string("FingerLeft"), std::string()));
  EXPECT_EQ(Instruction(), KEYBOARD.left) << "before anything is pressed";
  PlaceP1(dummy->gameObject().transform().Position().x - 4);
  EXPECT_EQ(Fingers(), std::make_pair(std::string(), std::string("FingerRight")));
  EXPECT_EQ(Instruction(), KEYBOARD.right);
}

TEST_F(TutorialNinjaTest, TheLessonsNameWhatThePlayerLastSteeredWith) {
  for (const Steering& with : STEERING) {
    Steer(with);
    PlaceP1(dummy->gameObject().transform().Position().x + 4);
    EXPECT_EQ(Instruction(), with.left) << with.device;
    PlaceP1(dummy->gameObject().transform().Position().x - 4);
    EXPECT_EQ(Instruction(), with.right) << with.device;
  }
  // One point below the threshold lifts the dummy without a hit, and the lesson changes from
  // turning to jumping.
  dummy->SetHealth(dummy->airHealth - 1);
  Frames(1);
  ASSERT_TRUE(dummy->InAir());
  for (const Steering& with : STEERING) {
    Steer(with);
    EXPECT_EQ(Instruction(), with.jump) << with.device;
  }
}

TEST_F(TutorialNinjaTest, BelowItsAirHealthItHangsHighAndLargeOverThePlayersWeapon) {
  dummy->SetHealth(30);
  Hit(10);
  EXPECT_TRUE(dummy->InAir());
  const eng::Vec3 at = dummy->gameObject().transform().Position();
  EXPECT_NEAR(at.y, 12, 1e-3);
  EXPECT_FLOAT_EQ(dummy->gameObject().transform().LocalScale().x, 2);
  EXPECT_FLOAT_EQ(dummy->gameObject().transform().LocalScale().y, 2);
  EXPECT_EQ(Fingers(), std::make_pair(std::string("FingerLeft"), std::string("FingerRight")));
  EXPECT_EQ(Instruction(), KEYBOARD.jump);

  PlaceP1(-6);
  EXPECT_NEAR(dummy->gameObject().transform().Position().x, P1().weaponData->transform().Position().x, 0.05f)
      << "it follows the weapon a frame behind";
  // A turn would flip the sign of the x scale, so an equal value after the player crosses from -6
  // to 6 shows that the dummy kept its facing.
  const float scaleX = dummy->gameObject().transform().LocalScale().x;
  PlaceP1(6);
  EXPECT_FLOAT_EQ(dummy->gameObject().transform().LocalScale().x, scaleX) << "it no longer turns to face the player";
}

TEST_F(TutorialNinjaTest, AHitInTheAirEndsInInvincibilityWithoutAHurtJump) {
  dummy->SetHealth(dummy->airHealth - 1);
  Frames(1);
  ASSERT_TRUE(dummy->InAir());
  Hit(2);
  // Just past the frozen part and into the invincibility. An ordinary fighter has its body back by
  // now; the hanging dummy must stay kinematic.
  Seconds(dummy->hurtTime + 0.1f);
  EXPECT_TRUE(dummy->FrozenOrInvincible());
  EXPECT_FALSE(dummy->Frozen());
  EXPECT_NEAR(dummy->gameObject().transform().Position().y, 12, 0.05f) << "still hanging";
  EXPECT_TRUE(dummy->rb2d->IsKinematic());
  EXPECT_TRUE(dummy->InAir());
}

TEST_F(TutorialNinjaTest, TheHangingDummyStaysPutAndAFallingHealthCrateHealsItNot) {
  dummy->SetHealth(20);
  Frames(2);  // up, then over the player's weapon
  ASSERT_TRUE(dummy->InAir());
  const eng::Vec3 at = dummy->gameObject().transform().Position();
  eng::GameObject* crate = eng::Instantiate(eng::LoadTemplate("crates/health"), {at.x, at.y + 6, 0});
  // The Ref turns false once the crate is destroyed, which ends the loop early; 240 frames, 4 s at
  // 60 a second, are the limit.
  eng::Ref<eng::GameObject> watched = crate;
  for (int frame = 0; frame < 60 * 4 && watched; ++frame) Frames(1);
  EXPECT_FALSE(watched) << "the crate met the dummy";
  EXPECT_EQ(dummy->Health(), 20);
  EXPECT_NEAR(dummy->gameObject().transform().Position().y, 12, 0.05f) << "still hanging where it rose to";
}

TEST_F(TutorialNinjaTest, TheKillingBlowLetsItFall) {
  dummy->SetHealth(dummy->airHealth - 1);
  Frames(1);
  Hit(100);
  EXPECT_FALSE(dummy->InAir());
  EXPECT_FALSE(dummy->rb2d->IsKinematic());
  Seconds(5);  // the death kick lifts it first, in the slow motion of the fight's end
  EXPECT_LT(dummy->gameObject().transform().Position().y, 8);
}

TEST_F(TutorialNinjaTest, TheLessonGoesWhenEitherFighterFalls) {
  for (bool dummyFalls : {true, false}) {
    SCOPED_TRACE(dummyFalls ? "the dummy falls" : "the player falls");
    // SetUp has already started one lesson; a new one gives the second pass two living fighters
    // again.
    StartLesson();
    if (dummyFalls) {
      dummy->SetHealth(dummy->airHealth - 1);
      Frames(1);
      // The text must be there before the fall, or finding it empty afterwards would prove
      // nothing.
      ASSERT_NE(Instruction(), "");
      Hit(100);
    } else {
      ASSERT_NE(Instruction(), "");
      // Ten times the health still kills if defence divides the damage by as much as ten.
      P1().TakeDamage(P1().Health() * 10);
    }
    Frames(2);
    EXPECT_EQ(Fingers(), std::make_pair(std::string(), std::string()));
    EXPECT_EQ(Instruction(), "") << "nothing under the banner";
  }
}

// Built on the plain duel fixture, so the lesson from TutorialNinjaTest's SetUp does not run here.
TEST_F(DuelFixture, TutorialObjectsGoWhenTheTutorialIsOff) {
  for (bool on : {true, false}) {
    // Loading the scene anew drops the Hint left by the pass before, which Find could otherwise
    // pick up when the tutorial is off.
    engine->LoadSceneNow("Hills");
    engine->scene().CreateObject("Switch")->AddComponent<ToggleTutorial>()->Toggle(on);
    EXPECT_EQ(eng::Service<SaveGame>::Get().tutorial, on);
    eng::GameObject* hint = engine->scene().CreateObject("Hint");
    hint->AddComponent<TutorialObject>();
    Frames(1);
    EXPECT_EQ(eng::Find("Hint") != nullptr, on);
  }
}

}  // namespace
}  // namespace test
