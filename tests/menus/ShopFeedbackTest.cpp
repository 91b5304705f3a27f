/*
 * Clicks through the shipped shop screens and checks both the real balances and what the player
 * sees and hears. A test sets the funds, opens a screen, clicks and then compares Funds() and the
 * save with the texts on the canvas. A purchase changes the funds at once while the displayed
 * number counts down to them, and a refusal leaves them alone and gives a message for a short
 * time. Funds are set before a screen opens, or before the click that spends them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "progression/ProgressionFixture.h"

namespace test {
namespace {

/// The shipped boot and the screens where gold and silver are spent, driven by clicks.
class ShopFeedbackTest : public ProgressionFixture {
 protected:
  void SetUp() override {
    ProgressionFixture::SetUp();
    engine->Boot();
    Frames(1);
  }
  void Open(const std::string& sceneName) {
    engine->LoadSceneNow(sceneName);
    Frames(2);
  }
  // A missing object gives a text that names its path, so a failed comparison says what was not
  // found. Where the text goes through std::stoi, that placeholder throws and fails the test.
  std::string TextOf(const std::string& path) {
    const eng::GameObject* object = eng::Find(path);
    return object ? object->GetComponent<eng::Text>()->text : "(no " + path + ")";
  }
  std::string Balance() { return TextOf("Canvas/TopBar/Gold") + " " + TextOf("Canvas/TopBar/Silver"); }
  eng::RectTransform* Rect(const std::string& path) { return eng::Find(path)->GetComponent<eng::RectTransform>(); }
  /// The sound on that object; looping sources read as playing once played, even without a
  /// sound device.
  eng::AudioSource* Listen(const std::string& path) {
    auto* sound = eng::Find(path)->GetComponent<eng::AudioSource>();
    sound->loop = true;
    return sound;
  }
};

TEST_F(ShopFeedbackTest, TheShopsShowTheBalance) {
  Funds().gold = 1234;
  Funds().silver = 56;
  for (const char* name : {"BoxMenu", "DailyBattle", "Armory", "Home"}) {
    Open(name);
    EXPECT_EQ(Balance(), "1234 56") << name;
  }
}

// The price is 400, so 399 is the closest balance that must be refused.
TEST_F(ShopFeedbackTest, ABoxTheGoldDoesNotCoverIsRefusedAloudWithAShakeOfItsPrice) {
  Funds().gold = 399;
  Open("BoxMenu");
  const std::string hint = TextOf("Canvas/Hint");
  eng::RectTransform* price = Rect("Canvas/RareTile/Price");
  // Copied before the click, as the shake moves this same position.
  const eng::Vec2 rest = price->anchoredPosition;
  eng::AudioSource* sound = Listen("Canvas/Refusal/Sound");

  Click("Rare Box");
  EXPECT_EQ(engine->ActiveSceneName(), "BoxMenu");
  EXPECT_EQ(Funds().gold, 399);
  EXPECT_EQ(NextFight().boxRarity, -1);
  EXPECT_EQ(TextOf("Canvas/Hint"), "Not enough gold");
  EXPECT_TRUE(sound->IsPlaying());
  float widest = 0;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    widest = std::max(widest, std::abs(price->anchoredPosition.x - rest.x));
    EXPECT_EQ(price->anchoredPosition.y, rest.y);
  }
  EXPECT_GT(widest, 5) << "the price shakes sideways";
  // Compared exactly, so the shake has to restore the stored position and not merely end near it.
  EXPECT_EQ(price->anchoredPosition.x, rest.x) << "and comes to rest where it was";
  Frames(90);
  EXPECT_EQ(TextOf("Canvas/Hint"), hint) << "the reason shows for a moment";
}

// 500 - 400 leaves 100 in the funds right after the click. The text is only required to lie
// strictly between the two a second later, since its exact value depends on the frame the count
// began.
TEST_F(ShopFeedbackTest, ABoughtBoxCountsItsPriceOffTheGold) {
  Funds().gold = 500;
  Open("BoxMenu");
  Click("Rare Box");
  Frames(1);
  ASSERT_EQ(engine->ActiveSceneName(), "OpenBox");
  EXPECT_EQ(Funds().gold, 100);
  Frames(58);  // one second into the count
  const int shown = std::stoi(TextOf("Canvas/TopBar/Gold"));
  EXPECT_GT(shown, 100);
  EXPECT_LT(shown, 500);
  Frames(90);
  EXPECT_EQ(TextOf("Canvas/TopBar/Gold"), "100");
}

// 249 is one short of the price of 250. The level line doubles as the place for the refusal, so it
// must read as the level again 120 frames later.
TEST_F(ShopFeedbackTest, AnUpgradeWithoutEnoughSilverIsRefusedAndABoughtOneCountsDown) {
  Funds().silver = 249;
  Open("Armory");
  ASSERT_NE(eng::Find("Canvas/Side/Upgrade/Coin"), nullptr);
  EXPECT_TRUE(eng::Find("Canvas/Side/Upgrade/Coin")->ActiveSelf()) << "the price shows its currency";
  eng::AudioSource* sound = Listen("Canvas/Side/Refused");

  Click("250");
  EXPECT_EQ(Funds().silver, 249);
  EXPECT_EQ(Save().GetWeaponSave(0).level, 1);
  EXPECT_EQ(TextOf("Canvas/Side/LevelText"), "Not enough silver");
  EXPECT_TRUE(sound->IsPlaying());
  Frames(120);
  EXPECT_EQ(TextOf("Canvas/Side/LevelText"), "Level 1    100% damage");

  // The refusal left the weapon at level 1, so the price is still 250 and 1250 goes down to 1000.
  Funds().silver = 1250;
  Click("250");
  EXPECT_EQ(Save().GetWeaponSave(0).level, 2);
  EXPECT_EQ(Funds().silver, 1000);
  Frames(58);
  const int shown = std::stoi(TextOf("Canvas/TopBar/Silver"));
  EXPECT_GT(shown, 1000);
  EXPECT_LT(shown, 1250);
  Frames(90);
  EXPECT_EQ(TextOf("Canvas/TopBar/Silver"), "1000");
}

}  // namespace
}  // namespace test
