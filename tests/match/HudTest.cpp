/*
 * Checks the fight's display pieces one at a time: health, combo and perk bars, touch buttons, the
 * stun bar, the pause menu and the combo labels. Bars pull their value from a source when a frame
 * runs, so a test sets the source, runs a frame and then reads the percentage or the horizontal
 * scale. Two small components defined here stand in as sources with values the test can set. Tests
 * that load a template also check the links between its parts, which the running fight depends on.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fighter/ButtonsData.h"
#include "fighter/MovementButton.h"
#include "fighter/Ninja.h"
#include "fighter/StunDisplay.h"
#include "match/ComboDisplayScript.h"
#include "match/ComboText.h"
#include "match/GameControl.h"
#include "match/HealthBar.h"
#include "match/HealthBarChaser.h"
#include "match/PerkDisplay.h"
#include "weapons/WeaponPerk.h"

namespace {

/// A bar source whose value the test sets.
class FixedSource : public eng::Component, public eng::ProgressBar::IProgressionable {
  TB_COMPONENT(FixedSource)
 public:
  // May be set outside 0 to 1, which is how the clamping is tested.
  float value = 1;
  float Percentage() const override { return value; }
};
TB_REGISTER_COMPONENT(FixedSource);

/// A perk whose charge the test sets.
class ChargedPerk : public WeaponPerk {
  TB_COMPONENT(ChargedPerk)
 public:
  float charge = 0;
  float getPercentage() const override { return charge; }

 protected:
  // Both are empty because these tests read the charge and never need the perk's effect.
  void Activate() override {}
  void Deactivate() override {}
};
TB_REGISTER_COMPONENT(ChargedPerk);

constexpr float FRAME = 1.0f / 60.0f;
constexpr eng::Color WHITE{1, 1, 1, 1};

class HudTest : public test::EngineFixture {
 protected:
  eng::ProgressBar* Bar(const std::string& name) { return Create(name)->AddComponent<eng::ProgressBar>(); }
  // The source gets an object of its own, so a test can destroy it and leave the bar alone.
  FixedSource* Source(float value) {
    auto* source = Create("source")->AddComponent<FixedSource>();
    source->value = value;
    return source;
  }
  float ScaleX(const eng::Component* c) { return c->transform().LocalScale().x; }
};

TEST_F(HudTest, HealthBarMapsHealthByWhatItShowsBeforeEachUpdate) {
  auto* bar = Create("health")->AddComponent<HealthBar>();
  // The upper mapping takes 0.3 to 1 onto 0.2 to 1: 0.5 gives 0.2 + 0.2 * 8/7 = 0.4286. The lower
  // one is two thirds of the health: 0.45 gives 0.3. The last row still uses the upper mapping, as
  // the bar showed 0.37 before: 0.2 - 0.2 * 8/7 is below zero, so 0.
  struct Step {
    float health, shown;
  } steps[] = {
      {1.0f, 1.0f},        // full health, full bar
      {0.5f, 0.428571f},   // upper mapping
      {0.3f, 0.2f},        // still the upper mapping: the bar showed 0.43 before
      {0.3f, 0.2f},        // now below 0.3: the lower mapping gives the same here
      {0.45f, 0.3f},       // lower mapping reaches 0.3 ...
      {0.45f, 0.371428f},  // ... so the upper mapping is back
      {0.1f, 0.0f},        // clamped at the bottom
  };
  // The order of the rows matters, since what one row shows picks the mapping for the next. That
  // is why 0.45 appears twice with different results.
  for (const Step& s : steps) {
    bar->SetPlayerHealth(s.health);
    Frames(1);
    EXPECT_NEAR(bar->Percentage(), s.shown, 1e-5) << "health " << s.health;
    EXPECT_NEAR(ScaleX(bar), s.shown, 1e-5) << "the fill shows the percentage";
  }
}

TEST_F(HudTest, ProgressBarClampsItsSourceAndKeepsItsValueWhenTheSourceGoes) {
  eng::ProgressBar* bar = Bar("bar");
  FixedSource* source = Source(0.25f);
  bar->Bind(*source);
  // Different y and z values, so that a change to either of them would show.
  bar->transform().SetLocalScale({1, 2, 3});
  Frames(1);
  EXPECT_FLOAT_EQ(bar->Percentage(), 0.25f);
  EXPECT_EQ(bar->transform().LocalScale(), eng::Vec3(0.25f, 2, 3)) << "only the horizontal scale follows";
  // 1.5 must come out as 1 and -0.2 as 0.
  for (float value : {1.5f, -0.2f}) {
    source->value = value;
    Frames(1);
    EXPECT_FLOAT_EQ(bar->Percentage(), eng::Clamp01(value));
  }
  source->value = 0.6f;
  Frames(1);
  // Two frames follow, so that the bar is also updated once the source is gone; it must hold 0.6
  // and not drop to 0.
  eng::Destroy(&source->gameObject());
  Frames(2);
  EXPECT_FLOAT_EQ(bar->Percentage(), 0.6f);
}

TEST_F(HudTest, ChaserHoldsWhileTheComboBarIsFullThenSlidesAndJumpsUpWithHealth) {
  auto* health = Create("health")->AddComponent<HealthBar>();
  eng::ProgressBar* comboBar = Bar("combo");
  FixedSource* combo = Source(1);
  // The combo bar stays full at 1 until the test lowers this source, which is what releases the
  // chaser.
  comboBar->Bind(*combo);
  eng::ProgressBar* trail = Bar("trail");
  auto* chaser = Create("chaser")->AddComponent<HealthBarChaser>();
  chaser->healthBar = health;
  chaser->comboBar = comboBar;
  chaser->progressBar = trail;
  Frames(1);

  health->SetPlayerHealth(0.5f);  // shows 0.428571
  Frames(30);
  EXPECT_FLOAT_EQ(chaser->Percentage(), 1) << "holds while the combo bar is full";

  combo->value = 0.9f;
  Frames(60);
  // 60 frames at 0.2 per second take off 0.2, so the chaser goes from 1 to 0.8.
  EXPECT_NEAR(chaser->Percentage(), 1 - 60 * FRAME * 0.2f, 1e-4) << "slides at speed 0.2 per second";
  // The tolerance is one frame's slide, about 0.0033, so the trail may lag the chaser by a frame.
  EXPECT_NEAR(trail->Percentage(), chaser->Percentage(), 0.2f * FRAME + 1e-5) << "the trail bar shows the chaser";

  // About 0.37 is left to slide, which takes some 112 frames, so 300 leave plenty of time to come
  // to rest.
  Frames(300);
  EXPECT_NEAR(chaser->Percentage(), 0.428571f - 0.0025f, 1e-5) << "stops just below the health bar";

  health->SetPlayerHealth(0.8f);  // shows 0.771428
  Frames(1);
  // Rising is a jump made in one frame, and it lands 0.005 below the health bar, where the slide
  // stopped 0.0025 below.
  EXPECT_NEAR(chaser->Percentage(), 0.771428f - 0.005f, 1e-5) << "jumps up when health rises";
}

TEST_F(HudTest, PerkDisplayShowsTheIconAndTheChargeStillToGo) {
  auto* row = Create("row");
  auto* display = eng::Instantiate(eng::LoadTemplate("hud/perk_display"), row)->GetComponent<PerkDisplay>();
  auto* perk = Create("rig")->AddComponent<ChargedPerk>();
  perk->image = {"ui/perks/stun"};
  perk->charge = 0.25f;
  display->SetPerk(*perk);
  Frames(1);
  EXPECT_EQ(display->image->sprite.name, "ui/perks/stun");
  // The bar shows what is still missing: 1 - 0.25 = 0.75.
  EXPECT_FLOAT_EQ(display->progressBar->Percentage(), 0.75f);
  // Destroys the perk component alone; its object stays. The display has to notice that its perk
  // has gone, since the last charge would still give 0.75.
  eng::Destroy(perk);
  Frames(2);
  EXPECT_FLOAT_EQ(display->progressBar->Percentage(), 0) << "a removed perk leaves an empty bar";
}

TEST_F(HudTest, FightHudTrailsHoldWhileTheOpponentsComboRuns) {
  auto* hud = eng::Instantiate(eng::LoadTemplate("hud/fight_hud"));
  ASSERT_NE(hud, nullptr);
  // Runs the same checks for both sides with the names swapped, because the wiring crosses over: a
  // player's trail waits on the opponent's combo bar, while its health bar and trail bar are its
  // own.
  for (auto [player, opponent] : {std::pair{"P1", "P2"}, std::pair{"P2", "P1"}}) {
    std::string own(player), other(opponent);
    auto* chaser = hud->FindChild(own + "/HealthFrame")->GetComponent<HealthBarChaser>();
    EXPECT_EQ(chaser->comboBar.Get(), hud->FindChild(other + "/ComboFrame/ComboBar")->GetComponent<eng::ProgressBar>());
    EXPECT_EQ(chaser->healthBar.Get(), hud->FindChild(own + "/HealthFrame/Health")->GetComponent<HealthBar>());
    EXPECT_EQ(chaser->progressBar.Get(), hud->FindChild(own + "/HealthFrame/Trail")->GetComponent<eng::ProgressBar>());
    EXPECT_NE(hud->FindChild(own + "/ComboText")->GetComponent<ComboText>(), nullptr);
  }
  // Bars shrink by horizontal scale, so the pivot is the edge that stays put: 0 holds the left
  // edge, 1 the right.
  auto pivot = [&](const char* path) { return hud->FindChild(path)->GetComponent<eng::RectTransform>()->pivot.x; };
  EXPECT_EQ(pivot("P1/HealthFrame/Health"), 0) << "player 1's bar drains to the left";
  EXPECT_EQ(pivot("P2/HealthFrame/Health"), 1) << "player 2's bar drains to the right";
}

TEST_F(HudTest, TouchButtonSetsPairTheirButtons) {
  struct Case {
    const char* name;
    int pairs;
  } cases[] = {{"hud/single_player_buttons", 1}, {"hud/two_player_buttons", 2}};
  for (const Case& c : cases) {
    auto* set = eng::Instantiate(eng::LoadTemplate(c.name))->GetComponent<ButtonsData>();
    ASSERT_NE(set, nullptr) << c.name;
    std::vector<std::pair<eng::Ref<MovementButton>, eng::Ref<MovementButton>>> pairs = {
        {set->p1Button1, set->p1Button2}};
    // The second pair is added just for the two-player set. In the single-player set player 2's
    // buttons are unset, as the last check of the loop confirms.
    if (c.pairs == 2) pairs.push_back({set->p2Button1, set->p2Button2});
    for (auto& [left, right] : pairs) {
      // Stops here if a button is missing, as the lines below dereference both.
      ASSERT_TRUE(left && right) << c.name;
      // The link must run both ways, so that either button can find its partner.
      EXPECT_EQ(left->otherButton.Get(), right.Get()) << c.name;
      EXPECT_EQ(right->otherButton.Get(), left.Get()) << c.name;
      EXPECT_EQ(left->GetComponent<eng::Image>()->sprite.name, "ui/arrow_left");
      EXPECT_EQ(right->GetComponent<eng::Image>()->sprite.name, "ui/arrow_right");
    }
    EXPECT_EQ(static_cast<bool>(set->p2Button1), c.pairs == 2) << c.name;
  }
}

TEST_F(HudTest, StunDisplayBarDrainsTowardsItsLeftEnd) {
  auto* stun = eng::Instantiate(eng::LoadTemplate("hud/stun_display"))->GetComponent<StunDisplay>();
  FixedSource* source = Source(0.5f);
  stun->bar->Bind(*source);
  Frames(1);
  auto* fill = stun->gameObject().FindChild("FillPivot/Fill");
  auto* frame = stun->gameObject().FindChild("Frame");
  float halfWidth = 1.02f;
  // A full bar spans -1.02 to 1.02. At half it runs from -1.02 to 0, so its centre lies at -0.51.
  EXPECT_NEAR(fill->transform().Position().x, -halfWidth * 0.5f, 1e-5) << "half a bar, kept against the left end";
  EXPECT_NEAR(fill->transform().LossyScale().x, frame->transform().LossyScale().x * 0.5f, 1e-5);
}

TEST_F(HudTest, PauseMenuResumeButtonRestartsTheFightAndClosesTheMenu) {
  engine->Boot();  // the match reads the fight's set-up
  auto* hud = eng::Instantiate(eng::LoadTemplate("hud/fight_hud"));
  auto* matchObject = Create("match");
  // Kept inactive until the menu and canvas are set, so the match does not wake with empty fields.
  matchObject->SetActive(false);
  auto* match = matchObject->AddComponent<GameControl>();
  match->pauseMenu = eng::LoadTemplate("hud/pause_menu");
  match->canvas = hud->GetComponent<eng::RectTransform>();
  matchObject->SetActive(true);
  Frames(1);

  match->PauseGame();
  Frames(1);
  ASSERT_NE(eng::Find("PauseMenu"), nullptr);
  EXPECT_FALSE(hud->ActiveSelf()) << "the HUD hides while paused";
  EXPECT_EQ(eng::Time::TimeScale(), 0);

  // A tap on the middle of the resume button (the panel, 720 high, is centred; the button sits
  // 220 down it).
  eng::Vec2 resume{1920 / 2.0f, 1080 / 2.0f - 360 + 220 + 60};
  // The panel's top is at 540 - 360 = 180; 220 further down and 60 into the button gives y 460, at
  // x 960. Press and release come in separate frames, as a real tap does, and must work while the
  // time scale is 0.
  engine->input().PointerEvent(0, resume, true);
  Frames(1);
  engine->input().PointerEvent(0, resume, false);
  Frames(2);
  EXPECT_EQ(eng::Find("PauseMenu"), nullptr);
  EXPECT_TRUE(hud->ActiveSelf());
  EXPECT_EQ(eng::Time::TimeScale(), 1);
}

class ComboLabelTest : public HudTest {
 protected:
  // The parent is optional: the floating label needs its text on a child object, while the combo
  // count stands alone.
  eng::Text* Label(const std::string& name, eng::GameObject* parent = nullptr) {
    auto* o = Create(name, parent);
    o->AddComponent<eng::RectTransform>();
    return o->AddComponent<eng::Text>();
  }
};

TEST_F(ComboLabelTest, ComboCountFlashesRedAndLargeThenSettlesBackWhite) {
  eng::Text* text = Label("count");
  auto* combo = text->gameObject().AddComponent<ComboText>();
  Frames(1);
  EXPECT_FALSE(combo->Enabled()) << "no per-frame work until a count comes";

  combo->ChangeComboNumber(3);
  EXPECT_EQ(text->text, "Combo 3");
  Frames(1);
  // The share of the 0.25 s flash left after one frame, about 0.933. It gives a scale of 1.233 and
  // a green of 0.067, nearly pure red.
  float u = (0.25f - FRAME) / 0.25f;
  EXPECT_NEAR(combo->transform().LocalScale().x, 1 + 0.25f * u, 1e-5);
  EXPECT_NEAR(combo->transform().LocalScale().z, 1 + 0.25f * u, 1e-5);
  EXPECT_NEAR(text->color.g, 1 - u, 1e-5);
  EXPECT_FLOAT_EQ(text->color.r, 1);

  // Sixteen frames in all, about 0.267 s, so the 0.25 s flash is over and the component has
  // switched itself off.
  Frames(15);
  EXPECT_FALSE(combo->Enabled());
  EXPECT_EQ(text->color, WHITE);
  EXPECT_EQ(combo->transform().LocalScale(), eng::Vec3(1, 1, 1));

  combo->ResetComboNumber(0);
  EXPECT_EQ(text->text, "Combo 0");
  EXPECT_FALSE(combo->Enabled()) << "a reset does not flash";
  combo->ChangeComboNumber(3);
  EXPECT_EQ(text->text, "Combo 3") << "the same count again after a reset";
}

TEST_F(ComboLabelTest, FloatingLabelReadsTheComboAndDamageRoundedHalfToEven) {
  auto* label = Create("label")->AddComponent<ComboDisplayScript>();
  label->text = Label("text", &label->gameObject());
  // 0.125 and 0.375 are exact in binary, so times 100 they are true halves. Rounding halves
  // upwards would show 13 instead of 12.
  struct Case {
    int combo;
    float multiplier;
    const char* shown;
  } cases[] = {
      {2, 1.1f, "Combo 2\n110% Damage"},
      {5, 1.5f, "Combo 5\n150% Damage"},
      {3, 0.125f, "Combo 3\n12% Damage"},  // 12.5 goes down to the even 12
      {3, 0.375f, "Combo 3\n38% Damage"},  // 37.5 goes up to the even 38
  };
  eng::Color colour{0.2f, 0.8f, 0.4f, 1};
  for (const Case& c : cases) {
    label->SetTextAndColour(c.combo, c.multiplier, colour);
    EXPECT_EQ(label->text->text, c.shown);
  }
  EXPECT_EQ(label->text->color, colour);
}

TEST_F(ComboLabelTest, FloatingLabelStaysThenShrinksAwayInAboutPointEighteenSeconds) {
  auto* label = Create("label")->AddComponent<ComboDisplayScript>();
  label->text = Label("text", &label->gameObject());
  // The reference turns false once the object is destroyed, which ends the loop below.
  eng::Ref<eng::GameObject> root = &label->gameObject();
  Frames(1);
  int shrinkingFrames = 0;
  float shrinkStart = -1;
  // Stops after about 2 s, so a label that is never removed fails the test instead of hanging it.
  for (int frame = 1; frame < 120 && root; ++frame) {
    Frames(1);
    // Asked again because the frame just run may have destroyed the label.
    if (root && root->FindChild("text")->transform().LocalScale().x < 1) {
      // -1 means no shrinking seen yet, so just the first such frame sets the start.
      if (shrinkStart < 0) shrinkStart = frame * FRAME;
      ++shrinkingFrames;
    }
  }
  EXPECT_FALSE(root) << "removed once small";
  EXPECT_NEAR(shrinkStart, 0.8f, 2 * FRAME);
  // 0.18 s is about 11 frames; the tolerance allows two either way.
  EXPECT_NEAR(shrinkingFrames * FRAME, 0.18f, 2 * FRAME);
}

}  // namespace
