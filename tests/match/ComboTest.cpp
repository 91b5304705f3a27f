/*
 * Calls the combo counter's hit method directly and checks what follows from it: the damage factor
 * on the fighter, the floating label it returns, and the bar and count that show the running
 * combo. No blade or collision is involved, so the frames run between calls are the only timing.
 * The counter takes its label colours from the fight set-up service, which the fixture fills
 * before the fighter wakes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "EngineFixture.h"
#include "engine/core/Services.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fighter/Ninja.h"
#include "match/ComboCounter.h"
#include "match/ComboDisplayScript.h"
#include "match/ComboText.h"
#include "match/FightSetup.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

class ComboTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    auto* state = Create("state")->AddComponent<FightSetup>();
    // Red rises and blue falls with the index, so a label with a neighbour's colour is noticed:
    // index 3 is (0.3, 0.5, 0.7).
    for (int i = 0; i < 6; ++i) state->comboColours.push_back({0.1f * i, 0.5f, 1 - 0.1f * i, 1});
    auto* fighter = Create("fighter");
    fighter->SetActive(false);  // fields first, then Awake
    // Kinematic, so gravity does not pull the fighter away; there is no floor here.
    fighter->AddComponent<eng::Rigidbody2D>()->bodyType = eng::Rigidbody2D::BodyType::kinematic;
    fighter->AddComponent<eng::CapsuleCollider2D>();
    ninja = fighter->AddComponent<Ninja>();
    counter = fighter->AddComponent<ComboCounter>();
    counter->comboDisplayScript = eng::LoadTemplate("hud/combo_display");
    fighter->SetActive(true);
    Frames(1);
  }
  /// The combo factor in the fighter's damage list; fails when there is not exactly one.
  float ComboFactor() {
    auto& list = ninja->damageMultipliers;
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value.
    // With no entry the result is 0, which matches none of the expected factors.
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [](auto& m) { return m.SameID(ComboCounter::MULTIPLIER_ID); }),
              1);
    auto it = std::find_if(list.begin(), list.end(), [](auto& m) { return m.SameID(ComboCounter::MULTIPLIER_ID); });
    return it == list.end() ? 0 : it->Multiplier();
  }
  const std::string& LabelText(eng::GameObject* label) { return label->GetComponent<ComboDisplayScript>()->text->text; }

  Ninja* ninja = nullptr;
  ComboCounter* counter = nullptr;
};

TEST_F(ComboTest, HitsOfOneComboRaiseTheDamageFactorAndShowLabelsFromTheSecond) {
  struct Hit {
    float factor;
    const char* label;  // null: no floating label
  } hits[] = {
      {1, nullptr},
      {1.1f, "Combo 2\n110% Damage"},
      {1.25f, "Combo 3\n125% Damage"},
      {1.4f, "Combo 4\n140% Damage"},
      {1.5f, "Combo 5\n150% Damage"},
      {1.5f, "Combo 6\n150% Damage"},
  };
  const auto& colours = eng::Service<FightSetup>::Get().comboColours;
  int number = 0;
  for (const Hit& h : hits) {
    ++number;
    eng::GameObject* label = counter->OnWeaponHit();
    EXPECT_FLOAT_EQ(ComboFactor(), h.factor) << "hit " << number;
    // The first hit sets a factor of 1 but returns no label, and the second follows it with no
    // frame between.
    if (!h.label) {
      EXPECT_EQ(label, nullptr) << "hit " << number;
      continue;
    }
    ASSERT_NE(label, nullptr) << "hit " << number;
    EXPECT_EQ(LabelText(label), h.label);
    // Hit 2 takes colour 2 and hit 5 colour 5; hit 6 stays on 5, the last of the six.
    EXPECT_EQ(label->GetComponent<ComboDisplayScript>()->text->color, colours[std::min(number, 5)]) << "hit " << number;
    Frames(10);
  }
}

TEST_F(ComboTest, ComboLastsThreeAndAHalfSecondsWithItsBarFullForTheFirstOneAndAHalf) {
  auto* bar = Create("bar")->AddComponent<eng::ProgressBar>();
  auto* labelObject = Create("count");
  labelObject->AddComponent<eng::RectTransform>();
  labelObject->AddComponent<eng::Text>();
  auto* count = labelObject->AddComponent<ComboText>();
  counter->progressBar = bar;
  counter->comboText = count;
  counter->OnWeaponHit();
  // The bar is the time left over 2 s, capped at full: at 2.5 s, 1 s is left, so 0.5; at 3.4 s,
  // 0.1 / 2 = 0.05.
  struct Moment {
    float seconds, bar;
    int combo;
  } moments[] = {
      {1.4f, 1, 1},     // the opponent is still recovering
      {2.5f, 0.5f, 1},  // draining over the last 2 s
      {3.4f, 0.05f, 1},
      {3.6f, 0, 0},  // over
  };
  float elapsed = 0;
  for (const Moment& m : moments) {
    // Rounds to whole frames: 84 for the first 1.4 s, then 66 up to 2.5 s. Adding up the frames
    // really run keeps rounding errors from piling up.
    int frames = static_cast<int>((m.seconds - elapsed) / FRAME + 0.5f);
    Frames(frames);
    elapsed += frames * FRAME;
    EXPECT_NEAR(bar->Percentage(), m.bar, FRAME) << "at " << m.seconds << " s";
    EXPECT_EQ(counter->Combo(), m.combo) << "at " << m.seconds << " s";
  }
  EXPECT_EQ(labelObject->GetComponent<eng::Text>()->text, "Combo 0");
  counter->OnWeaponHit();
  EXPECT_FLOAT_EQ(ComboFactor(), 1) << "a new combo starts from the first factor";
}

}  // namespace
