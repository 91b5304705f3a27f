/*
 * Checks the reward boxes from sale to return: a tile notes the chosen box if there is enough
 * gold, and the opener then takes the payment, draws a reward, saves, shows the card and goes back
 * to the menu. The two share the box number in the next-fight settings, where -1 means none. The
 * draw odds are measured by calling the draw directly many times, without running the animation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/core/Services.h"
#include "engine/ui/Text.h"
#include "menus/BoxOpener.h"
#include "menus/BoxTile.h"
#include "progression/ProgressionFixture.h"

namespace test {
namespace {

using BoxRarity = BoxOpener::BoxRarity;

/// Reward boxes over a small catalogue: one weapon of each rarity, the boss weapon that no box
/// gives, and five suits.
class BoxOpenerTest : public ProgressionFixture {
 protected:
  // The scythe joins the catalogue before the game starts on it. It is the weapon a legendary box
  // gives here, which lets the card test know the reward in advance.
  void SetUp() override {
    ProgressionFixture::SetUp();
    weapons.push_back(Weapon(4, "scythe", Rarity::legendary));
    StartGame();
  }

  BoxOpener* AddOpener() {
    eng::GameObject* object = Create("Opener");
    return AddConfigured<BoxOpener>(object, [&](BoxOpener& o) {
      o.cardText = Create("CardText", object)->AddComponent<eng::Text>();
      // The scene the opener goes back to, both after the card and when no box was chosen.
      o.lastSceneName = "Sandbox";
    });
  }

  /// The share of each reward category over many draws of one box kind.
  std::map<std::string, double> Shares(BoxRarity kind, int draws) {
    BoxOpener* opener = AddOpener();
    std::map<std::string, int> counts;
    for (int i = 0; i < draws; ++i) {
      EXPECT_TRUE(opener->GetRewards(kind));
      // The suit check comes first, since the drawn id may only be looked up among the weapons
      // when the reward is not a suit.
      const std::string category =
          opener->IsSuit()
              ? "suit"
              : opener->GetWeaponRarityString(eng::Service<WeaponManager>::Get().GetWeapon(opener->Id())->rarity);
      ++counts[category];
    }
    std::map<std::string, double> shares;
    // A category that was not drawn has no entry at all, which lets the caller count the
    // categories.
    for (const auto& [category, count] : counts) shares[category] = static_cast<double>(count) / draws;
    return shares;
  }

  /// Opens a box as the box-opening scene does and waits for the card.
  BoxOpener* Open(BoxRarity kind) {
    // Set before the opener's first frame, because that is when it looks for a chosen box.
    NextFight().boxRarity = static_cast<int>(kind);
    BoxOpener* opener = AddOpener();
    Frames(1 + 2 * 60 + 2);  // first frame, the shake, the opening
    return opener;
  }
};

TEST_F(BoxOpenerTest, EachBoxKindDrawsByItsWeights) {
  // Enough draws for the rarest share to show: 0.002 of 40000 is about 80 legendary weapons.
  constexpr int DRAWS = 40000;
  const struct {
    BoxRarity kind;
    std::map<std::string, double> expected;
  } cases[] = {
      {BoxRarity::regular,
       {{"suit", 0.2},
        {"Common Weapon", 0.7},
        {"Rare Weapon", 0.08},
        {"Epic Weapon", 0.018},
        {"Legendary Weapon", 0.002}}},
      {BoxRarity::rare, {{"Rare Weapon", 0.8}, {"Epic Weapon", 0.18}, {"Legendary Weapon", 0.02}}},
      {BoxRarity::epic, {{"Epic Weapon", 0.9}, {"Legendary Weapon", 0.1}}},
      {BoxRarity::legendary, {{"Legendary Weapon", 1.0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    const auto shares = Shares(c.kind, DRAWS);
    // Together with the lookup below, this proves that no category beyond the listed ones was
    // drawn.
    EXPECT_EQ(shares.size(), c.expected.size()) << "a weight of 0 is never drawn";
    for (const auto& [category, share] : c.expected) {
      ASSERT_TRUE(shares.contains(category)) << category;
      // Four standard deviations of the share over this many draws.
      const double tolerance = 4 * std::sqrt(share * (1 - share) / DRAWS);
      // For a share of 0.002 the tolerance is about 0.0009. For a share of 1 it is 0, so a
      // legendary box must give a legendary weapon every time.
      EXPECT_NEAR(shares.at(category), share, tolerance) << category;
    }
  }
}

TEST_F(BoxOpenerTest, TheCardTellsWhatTheWeaponBecameAndTheGoldIsAlwaysPaid) {
  // Level 0 means not owned yet, and 20 is the top, where the box changes nothing but still costs
  // its price.
  const struct {
    int levelBefore;
    int levelAfter;
    const char* card;
  } cases[] = {{0, 1, "New!"}, {5, 6, "Upgraded to Level 6"}, {19, 20, "Upgraded to Level 20"}, {20, 20, "Try Again"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.levelBefore);
    Funds().gold = 3500;
    Save().GetWeaponSave(4).level = c.levelBefore;
    BoxOpener* opener = Open(BoxRarity::legendary);
    EXPECT_EQ(opener->Id(), 4);
    EXPECT_EQ(Save().GetWeaponSave(4).level, c.levelAfter);
    EXPECT_EQ(opener->cardText->text, c.card);
    // The legendary box costs 3000, taken from 3500.
    EXPECT_EQ(Funds().gold, 500);
    EXPECT_EQ(Store().GetInt(SaveGame::GOLD_KEY, -1), 500) << "saved before any animation";
    // Removes this opener before it can leave for the menu and before the next case adds its own.
    eng::Destroy(&opener->gameObject());
    Frames(1);
  }
}

TEST_F(BoxOpenerTest, AnOwnedSuitIsTryAgainWithTheGoldPaid) {
  Funds().gold = 100;
  NextFight().boxRarity = static_cast<int>(BoxRarity::regular);
  eng::GameObject* object = Create("Opener");
  BoxOpener* opener = AddConfigured<BoxOpener>(object, [&](BoxOpener& o) {
    o.cardText = Create("CardText", object)->AddComponent<eng::Text>();
    // The first row belongs to the regular box and its first weight to suits, so the draw cannot
    // give a weapon.
    o.probabilities[0] = {1, 0, 0, 0, 0};  // suits only
  });
  // With every suit owned, whichever one is drawn is a duplicate. This must be done before the
  // frames below, in which the draw takes place.
  for (int id : eng::Service<SuitManager>::Get().AllIDs()) Save().GetSuitSave(id).owned = true;
  Frames(1 + 2 * 60 + 2);
  EXPECT_TRUE(opener->IsSuit());
  EXPECT_TRUE(opener->AlreadyOwned());
  EXPECT_EQ(opener->cardText->text, "Try Again");
  EXPECT_EQ(Funds().gold, 0);
}

TEST_F(BoxOpenerTest, TheOpeningEndsInTheBoxMenuWithNoBoxChosen) {
  Funds().gold = 1000;
  Open(BoxRarity::epic);
  // The card has just appeared and the scene has not changed yet.
  EXPECT_EQ(eng::ActiveSceneName(), "");
  Frames(60 + 3 * 60 + 2);  // the card animation and the time on show
  EXPECT_EQ(eng::ActiveSceneName(), "Sandbox");
  // Cleared, so that entering the opening scene again does not open a second box.
  EXPECT_EQ(NextFight().boxRarity, -1);
}

TEST_F(BoxOpenerTest, EnteringWithNoBoxChosenReturnsWithoutPaying) {
  Funds().gold = 1000;
  NextFight().boxRarity = -1;
  AddOpener();
  Frames(2);
  EXPECT_EQ(eng::ActiveSceneName(), "Sandbox");
  EXPECT_EQ(Funds().gold, 1000);
}

TEST_F(BoxOpenerTest, ATileSellsItsBoxOnlyForEnoughGold) {
  // A rare box costs 400: one gold less refuses it, the exact price is enough.
  const struct {
    int gold;
    bool opens;
  } cases[] = {{399, false}, {400, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gold);
    Funds().gold = c.gold;
    // Clears the choice, so that a box found afterwards was set by this tile.
    NextFight().boxRarity = -1;
    auto* tile = AddConfigured<BoxTile>(Create("Tile"), [](BoxTile& t) {
      t.rarity = BoxRarity::rare;
      t.goldText = nullptr;
    });
    Frames(1);
    tile->ButtonPress();
    // 1 is the number of the rare box; a refused sale leaves -1.
    EXPECT_EQ(NextFight().boxRarity, c.opens ? 1 : -1);
    EXPECT_EQ(Funds().gold, c.gold) << "the tile takes no gold itself";
  }
}

}  // namespace
}  // namespace test
