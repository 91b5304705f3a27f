/*
 * Checks how a match is put together from the next-fight settings: controllers, button sets,
 * weapons, health, layers, music and the links between the parts. Each test changes the settings
 * or the save first, because starting the fight reads them, then starts the fight and, where the
 * match finishes its linking on the first frame, runs one frame before looking. The later tests
 * cover assigning the match's fields by name, a second match controller, and swapping a fighter
 * while the match runs.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ai/AdvancedAIController.h"
#include "ai/BasicAIController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldAssignment.h"
#include "engine/core/Services.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/RectTransform.h"
#include "fighter/ButtonsData.h"
#include "fighter/EmptyController.h"
#include "fighter/MovementButton.h"
#include "fighter/P1NinjaController.h"
#include "fighter/P2NinjaController.h"
#include "match/CameraTracker.h"
#include "match/DuelFixture.h"
#include "match/HealthBar.h"
#include "progression/SaveGame.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponData.h"

namespace {

class MatchSetupTest : public test::DuelFixture {
 protected:
  // Looks the controller up by its base class, so one helper serves human, computer and empty
  // controllers; a test that needs the concrete type casts the result.
  static NinjaController* ControllerOf(Ninja& ninja) { return ninja.GetComponent<NinjaController>(); }
};

TEST_F(MatchSetupTest, ButtonSetsFollowWhichPlayersAreHuman) {
  using K = ControllerKind;
  // The two-player set appears whenever player 2 is human, even if player 1 is not. The
  // single-player set needs a human player 1 alone, and without humans there is no set at all. The
  // empty controller counts as a computer side.
  struct Case {
    K p1, p2;
    const char* set;  // none when empty
    bool p1IsAI, p2IsAI;
  } cases[] = {{K::p1NinjaController, K::basicAIController, "SinglePlayerButtons", false, true},
               {K::p1NinjaController, K::p2NinjaController, "TwoPlayerButtons", false, false},
               {K::basicAIController, K::advancedAIController, "", true, true},
               {K::emptyController, K::p2NinjaController, "TwoPlayerButtons", true, false}};
  for (const Case& c : cases) {
    // Each case starts a new fight, so the match, fighters and buttons must be fetched again
    // inside the loop.
    StartFight(c.p1, c.p2);
    SCOPED_TRACE(c.set);
    EXPECT_EQ(Match().sides[0].isAI, c.p1IsAI);
    EXPECT_EQ(Match().sides[1].isAI, c.p2IsAI);
    ButtonsData* buttons = Match().buttons.Get();
    // An empty name marks the case without buttons. It has to leave here, because the checks below
    // follow the pointer.
    if (*c.set == 0) {
      EXPECT_EQ(buttons, nullptr);
      continue;
    }
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->gameObject().name, c.set);
    // Being under the canvas means the buttons hide together with it when the match is paused.
    EXPECT_EQ(buttons->transform().Parent(), &Match().canvas->gameObject());
    if (!c.p1IsAI) {
      EXPECT_EQ(ControllerOf(P1())->button1, buttons->p1Button1);
      EXPECT_EQ(ControllerOf(P1())->button2, buttons->p1Button2);
    }
    if (!c.p2IsAI) {
      EXPECT_EQ(ControllerOf(P2())->button2, buttons->p2Button2);
    }
  }
}

TEST_F(MatchSetupTest, ArrowKeysSteerPlayerOneOnlyWhenNobodyElsePlays) {
  // The same key has two meanings: against the computer Right turns player 1, while with a human
  // player 2 it must leave player 1 alone.
  const struct {
    ControllerKind p2;
    Ninja::MoveState p1Moves;
  } cases[] = {{ControllerKind::basicAIController, Ninja::MoveState::turnRight},
               {ControllerKind::p2NinjaController, Ninja::MoveState::none}};
  for (const auto& c : cases) {
    StartFight(ControllerKind::p1NinjaController, c.p2);
    engine->input().KeyEvent("Right", true);
    // One frame is enough even though the countdown has not been skipped, since the test reads the
    // intended move and not a change of position.
    Frames(1);
    EXPECT_EQ(P1().moveState, c.p1Moves) << ControllerClassName(c.p2);
    // Released so that the next case does not begin with the key already down.
    engine->input().KeyEvent("Right", false);
  }
}

TEST_F(MatchSetupTest, ControllersAreMadeByClassNameWithTheirReactionTimes) {
  // The two values differ so that a mix-up of the sides would show.
  NextFight().sides[0].aiReactionTime = 0.2f;
  NextFight().sides[1].aiReactionTime = 0.4f;
  StartFight(ControllerKind::basicAIController, ControllerKind::advancedAIController);
  // The cast gives null if the side received another controller class, which the asserts below
  // catch before the pointers are used.
  auto* first = dynamic_cast<BasicAIController*>(ControllerOf(P1()));
  auto* second = dynamic_cast<AdvancedAIController*>(ControllerOf(P2()));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_FLOAT_EQ(first->reactionTime, 0.2f);
  EXPECT_FLOAT_EQ(second->reactionTime, 0.4f);
  EXPECT_EQ(first->ninja.Get(), &P1().gameObject());
}

TEST_F(MatchSetupTest, EachFighterIsHingedToItsRigAndKnowsItsOpponent) {
  // Only side 0 is changed, so the health and weapon checks further down concern player 1 alone.
  NextFight().sides[0].health = 50;
  NextFight().sides[0].weaponId = 1;
  StartFight();
  Frames(1);
  for (Ninja* fighter : {&P1(), &P2()}) {
    ASSERT_NE(fighter->weaponData, nullptr);
    EXPECT_EQ(fighter->weaponData->transform().Parent(), &fighter->gameObject());
    // The joint sits on the fighter and holds the rig's body, not the other way round.
    EXPECT_EQ(fighter->GetComponent<eng::HingeJoint2D>()->connectedBody.Get(),
              fighter->weaponData->GetComponent<eng::Rigidbody2D>());
    EXPECT_EQ(Rig(*fighter).ninja.Get(), &fighter->gameObject());
    // The weapon pieces hang directly under the fighter, beside the rig and not inside it.
    for (auto& piece : Rig(*fighter).weaponScripts) EXPECT_EQ(piece->transform().Parent(), &fighter->gameObject());
  }
  EXPECT_EQ(Rig(P1()).weaponScripts.size(), 2u) << "both sticks of the nunchaku";
  EXPECT_EQ(P1().otherNinjaScript.Get(), &P2());
  EXPECT_EQ(P2().otherNinjaScript.Get(), &P1());
  EXPECT_FLOAT_EQ(P1().Health(), 50);
  ASSERT_EQ(P1().damageMultipliers.size(), 1u);
  EXPECT_EQ(P1().damageMultipliers.front().Id(), GameControl::DAMAGE_MULTIPLIER_ID);
  auto& tracked = Match().cameraTracker->objectsToTrack;
  // At least two, since the camera may track more than the fighters; the assert also guards the
  // index below.
  ASSERT_GE(tracked.size(), 2u);
  EXPECT_EQ(tracked[0].Get(), &P1().gameObject());
}

TEST_F(MatchSetupTest, TheFirstFrameSetsWhichLayersMeet) {
  StartFight();
  Frames(1);
  using G = GameControl;
  // The flag says whether two layers meet, the opposite of what the engine's query returns, hence
  // the negation in the check. Fighters meet weapons and projectiles but not each other, and
  // weapon attachments meet none of the layers paired with them here. The last row checks that
  // fighters still meet layer 0.
  struct Pair {
    int a, b;
    bool collide;
  } pairs[] = {{G::ninjaLayerID, G::weaponLayerID, true},
               {G::ninjaLayerID, G::projectileLayerID, true},
               {G::ninjaLayerID, G::ninjaLayerID, false},
               {G::weaponLayerID, G::weaponLayerID, false},
               {G::weaponAttachmentLayerID, G::ninjaLayerID, false},
               {G::weaponAttachmentLayerID, G::weaponLayerID, false},
               {G::weaponAttachmentLayerID, G::weaponAttachmentLayerID, false},
               {G::projectileLayerID, G::weaponLayerID, false},
               {G::projectileLayerID, G::crateLayerID, false},
               {G::weaponAttachmentLayerID, G::projectileLayerID, false},
               {0, G::ninjaLayerID, true}};
  for (const Pair& p : pairs)
    EXPECT_EQ(!eng::Physics2D::GetIgnoreLayerCollision(p.a, p.b), p.collide) << p.a << "-" << p.b;
}

// Data and recorded set-ups written before the long names still name the scene's parts.
TEST_F(MatchSetupTest, TheMatchReadsItsPartsByTheirOldShortNamesToo) {
  StartFight();
  // A "ref" value points at an object in the scene by its path, while a "template" value names
  // something to be created from. The two kinds are tested for emptiness differently, so each row
  // brings its own check.
  const struct {
    const char* name;
    const char* oldName;
    const char* value;
    std::function<bool()> read;
  } cases[] = {
      {"cameraTracker", "ct", R"({"ref": "/CameraRig"})", [this] { return bool(Match().cameraTracker); }},
      {"cameraShaker", "cs", R"({"ref": "/CameraRig/MainCamera"})", [this] { return bool(Match().cameraShaker); }},
      {"camera", "c", R"({"ref": "/CameraRig/MainCamera"})", [this] { return bool(Match().camera); }},
      {"comboLabel", "cds", R"({"template": "hud/combo_display"})", [this] { return !Match().comboLabel.Empty(); }},
      {"perkDisplay", "pd", R"({"template": "hud/perk_display"})", [this] { return !Match().perkDisplay.Empty(); }},
  };
  for (const auto& c : cases) {
    // Emptied through the long name first, and confirmed empty, so that a filled field afterwards
    // can only come from the old name. An assignment that works returns no error, which is the
    // empty optional.
    ASSERT_EQ(eng::AssignField(scene(), std::string("GameControl.") + c.name + "=null"), std::nullopt) << c.name;
    ASSERT_FALSE(c.read()) << c.name;
    EXPECT_EQ(eng::AssignField(scene(), std::string("GameControl.") + c.oldName + "=" + c.value), std::nullopt)
        << c.oldName;
    EXPECT_TRUE(c.read()) << c.oldName;
  }
}

TEST_F(MatchSetupTest, MusicSwitchedOffInTheSaveSilencesTheArena) {
  // Set before the fight starts, so that the arena finds music switched off from its first frame.
  eng::Service<SaveGame>::Get().music = false;
  StartFight();
  Frames(1);
  // The music object is still there; it is its audio source that is switched off.
  EXPECT_FALSE(eng::FindWithTag("Music")->GetComponent<eng::AudioSource>()->Enabled());
}

TEST_F(MatchSetupTest, ASecondMatchControllerRemovesItsObject) {
  StartFight();
  // Kept as a pointer to compare with later: the first match must stay the registered one.
  GameControl* first = &Match();
  eng::GameObject* extra = Create("Extra");
  extra->AddComponent<GameControl>();
  Frames(1);
  EXPECT_EQ(eng::Service<GameControl>::Find(), first);
  EXPECT_EQ(eng::Find("Extra"), nullptr);
  // Still two fighters, so the extra match controller spawned none of its own before it was
  // removed.
  EXPECT_EQ(eng::FindObjectsOfType<Ninja>().size(), 2u);
}

}  // namespace

namespace {

// A fighter switch hands the match a fresh fighter: it starts once, at once, and the match listens
// to it as to the first one, without listening twice to the fighter that stays.
TEST_F(MatchSetupTest, AReplacementFighterStartsOnceAndIsLinkedLikeTheFirst) {
  StartFight();
  SkipCountdown();
  Ninja& fallen = P2();
  // Counted before the switch, so that linking the newcomer cannot add a second listener to the
  // fighter that stays without being noticed.
  std::size_t p1HitListeners = P1().landedHit.ListenerCount();
  // Made from player 2's own template, and placed away from the fight.
  eng::GameObject* body = eng::Instantiate(NextFight().GetP2Ninja(), eng::Vec3(5, 5, 0), 0);
  ASSERT_NE(body, nullptr);
  Ninja& newcomer = *body->GetComponent<Ninja>();
  Match().ReplaceNinja(fallen, newcomer);
  // No frame has run since the switch, so the start must have happened inside the call.
  EXPECT_TRUE(newcomer.Started());
  // Sides count from zero, so this is player 2's place.
  EXPECT_EQ(Match().Fighter(1), &newcomer);
  EXPECT_EQ(P1().otherNinjaScript.Get(), &newcomer);
  newcomer.TakeDamage(40);
  Frames(2);  // a second Start would give the newcomer its full health back
  EXPECT_NEAR(newcomer.Health(), newcomer.startingHealth - 40, 1e-4);
  EXPECT_LT(Match().sides[1].health->Percentage(), 1) << "the player 2 bar follows the newcomer";
  EXPECT_EQ(P1().landedHit.ListenerCount(), p1HitListeners);
}

}  // namespace
