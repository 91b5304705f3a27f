/*
 * Builds the weapon and suit grids from their card templates and checks the order, the marks and
 * the effect of tapping a card. A grid works in one of two ways: with selection set, a tap equips
 * the item in the player's funds, and otherwise it records a pick for one player in
 * SelectMenuControl, with a random card in front. Owned items come before locked ones, so the
 * index of a card depends on the save, and tests prepare ownership before the grid is built. Cards
 * appear once a frame has run, which leaves time to adjust a grid after creating it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/SelectMenuControl.h"
#include "menus/SuitDisplay.h"
#include "menus/SuitDisplayManager.h"
#include "menus/WeaponDisplay.h"
#include "menus/WeaponDisplayManager.h"
#include "menus/WeaponSidePanel.h"
#include "progression/ProgressionFixture.h"
#include "progression/SuitImageManager.h"

namespace test {
namespace {

/// The armory and wardrobe grids built from the shipped card templates.
class CardGridTest : public ProgressionFixture {
 protected:
  // StartGame comes last so that the game starts with the perks and the suits set here.
  void SetUp() override {
    ProgressionFixture::SetUp();
    weapons[1].perks = {WeaponManager::Perks::projectile, WeaponManager::Perks::shield};
    suits = {Suit(0), Suit(1), Suit(2)};
    StartGame();
  }
  // With equip false the grid picks for a quick match, and p1 says for which player.
  WeaponDisplayManager* MakeArmory(bool equip, bool p1 = true) {
    return AddConfigured<WeaponDisplayManager>(Create("Armory"), [&](WeaponDisplayManager& m) {
      m.displayTemplate = eng::LoadTemplate("menus/weapon_card");
      m.selection = equip;
      m.p1 = p1;
    });
  }
  SuitDisplayManager* MakeWardrobe(bool equip, bool p1 = true) {
    return AddConfigured<SuitDisplayManager>(Create(p1 ? "Wardrobe1" : "Wardrobe2"), [&](SuitDisplayManager& m) {
      m.displayTemplate = eng::LoadTemplate("menus/suit_card");
      m.selection = equip;
      m.p1 = p1;
    });
  }
  static bool Padlocked(const CardDisplay& d) { return d.gameObject().FindChild("Padlock") != nullptr; }
  // The highlight is the card's background, which is fully transparent on a card that is not
  // chosen.
  static bool Selected(const WeaponDisplay& d) { return d.background->color.a > 0; }
  // Gives the ids in the order of the cards, random card included.
  template <class Display>
  static std::vector<int> Order(const std::vector<eng::Ref<Display>>& displays) {
    std::vector<int> ids;
    for (auto& d : displays) ids.push_back(d->info.identifier);
    return ids;
  }
  // Ownership of a weapon lies in its saved level; there is no separate flag as there is for
  // suits.
  void Own(int weapon, int level) { Save().GetWeaponSave(weapon).level = level; }
};

TEST_F(CardGridTest, OwnedWeaponsComeFirstAndTheRestArePadlockedWithoutALevel) {
  // Weapon 0 is owned from the start at level 1, so the owned part is 2 and 0, and the locked part
  // 3 and 1.
  Own(2, 3);
  WeaponDisplayManager* armory = MakeArmory(true);
  Frames(1);
  // The catalogue's sorted order (rarest first) within each part.
  ASSERT_EQ(Order(armory->displays), (std::vector<int>{2, 0, 3, 1}));
  const struct {
    int index;
    bool locked;
    const char* level;
  } cards[] = {{0, false, "3"}, {1, false, "1"}, {2, true, ""}, {3, true, ""}};
  for (const auto& c : cards) {
    const WeaponDisplay& card = *armory->displays[c.index];
    EXPECT_EQ(Padlocked(card), c.locked) << c.index;
    EXPECT_EQ(card.levelTxt->text, c.level) << c.index;
  }
  const WeaponDisplay& bo = *armory->displays[0];
  EXPECT_EQ(bo.levelTxt->color, armory->epic) << "the level in the rarity colour";
  EXPECT_EQ(bo.nameTxt->color, armory->epic);
  EXPECT_TRUE(Selected(*armory->displays[1])) << "the equipped weapon is highlighted";
  EXPECT_FALSE(Selected(bo));
}

TEST_F(CardGridTest, WithoutLevelsNoCardShowsOne) {
  Own(2, 3);
  WeaponDisplayManager* armory = MakeArmory(false);
  // Has to happen before the frame that builds the cards. Weapon 2 has level 3, so its text would
  // not be empty otherwise.
  armory->showLevel = false;
  Frames(1);
  for (auto& card : armory->displays) EXPECT_EQ(card->levelTxt->text, "");
}

TEST_F(CardGridTest, EquippingAWeaponMovesTheHighlightAndSurvivesARestart) {
  Own(2, 3);
  WeaponDisplayManager* armory = MakeArmory(true);
  Frames(1);
  // The cards run 2, 0, 3, 1, so index 2 is weapon 3, which is not owned.
  armory->displays[2]->Tap();  // locked: refused
  EXPECT_EQ(Funds().equippedWeaponID, 0);
  armory->displays[0]->Tap();
  EXPECT_EQ(Funds().equippedWeaponID, 2);
  EXPECT_TRUE(Selected(*armory->displays[0]));
  EXPECT_FALSE(Selected(*armory->displays[1]));
  // The choice is read back after the restart, which shows that it was saved by the tap itself,
  // with no further call.
  Restart();
  EXPECT_EQ(Funds().equippedWeaponID, 2);
}

// The quick match's grid starts with the card of a random owned weapon; the armory has none.
TEST_F(CardGridTest, AQuickMatchGridPicksForItsPlayerAndOffersARandomWeapon) {
  Own(2, 3);
  auto* setup = Create("Setup")->AddComponent<SelectMenuControl>();
  // Set before the grid is built, so that the random card starts out highlighted.
  setup->p2DefaultWeapon = SelectMenuControl::RANDOM_OWNED;
  WeaponDisplayManager* p2 = MakeArmory(false, false);
  WeaponDisplayManager* armory = MakeArmory(true);
  Frames(1);
  ASSERT_EQ(Order(p2->displays), (std::vector<int>{SelectMenuControl::RANDOM_OWNED, 2, 0, 3, 1}));
  EXPECT_EQ(Order(armory->displays), (std::vector<int>{2, 0, 3, 1}));
  const WeaponDisplay& random = *p2->displays[0];
  EXPECT_EQ(random.nameTxt->text, "Random");
  EXPECT_FALSE(Padlocked(random));
  // Exactly one card may be highlighted, and it has to be the first.
  for (std::size_t i = 0; i < p2->displays.size(); ++i) EXPECT_EQ(Selected(*p2->displays[i]), i == 0) << i;
  // The random card shifts the rest by one, so index 1 is weapon 2.
  p2->displays[1]->Tap();
  EXPECT_EQ(setup->p2DefaultWeapon, 2);
  EXPECT_EQ(Funds().equippedWeaponID, 0) << "the equipped weapon stays";
  EXPECT_TRUE(Selected(*p2->displays[1]));
  EXPECT_FALSE(Selected(random));
  p2->displays[0]->Tap();
  EXPECT_EQ(setup->p2DefaultWeapon, SelectMenuControl::RANDOM_OWNED);
  EXPECT_TRUE(Selected(random));
}

// Each random card settles on a weapon or suit that its grid lists and the player owns.
TEST_F(CardGridTest, ARandomCardSettlesOnAListedOwnedItem) {
  // With weapon 0 and suits 0 and 1 owned from the start, this makes three of each owned, while
  // weapon 1 stays locked and must never be drawn.
  Own(2, 1);
  Own(3, 1);
  Save().GetSuitSave(2).owned = true;
  auto* setup = Create("Setup")->AddComponent<SelectMenuControl>();
  WeaponDisplayManager* weaponGrids[] = {MakeArmory(false, true), MakeArmory(false, false)};
  SuitDisplayManager* suitGrids[] = {MakeWardrobe(false, true), MakeWardrobe(false, false)};
  Frames(1);
  const std::vector<int> ownedWeapons{0, 2, 3}, ownedSuits{0, 1, 2};
  // Counting exactly one also fails when a grid lists an item twice.
  const auto holds = [](const std::vector<int>& ids, int id) { return std::ranges::count(ids, id) == 1; };
  std::vector<int> drawn;
  // If the draw is even, the chance that one of three weapons never comes up in 30 rounds is about
  // 3 * (2/3)^30, or 1 in 64,000, so the last check hardly ever fails by bad luck.
  for (int round = 0; round < 30; ++round) {
    for (int p = 0; p < 2; ++p) {
      // Both random cards are tapped again in each round, so that no round relies on the choice
      // left by the one before.
      weaponGrids[p]->displays[0]->Tap();
      suitGrids[p]->displays[0]->Tap();
    }
    ASSERT_EQ(setup->p2DefaultSuit, SelectMenuControl::RANDOM_OWNED) << "both players may pick a random suit";
    // Turns the random picks into actual ids and writes them to the two sides of the next fight.
    setup->Commit();
    const struct {
      const char* what;
      int id;
      std::vector<int> listed, owned;
    } picks[] = {{"player 1's weapon", NextFight().sides[0].weaponId, Order(weaponGrids[0]->displays), ownedWeapons},
                 {"player 2's weapon", NextFight().sides[1].weaponId, Order(weaponGrids[1]->displays), ownedWeapons},
                 {"player 1's suit", NextFight().sides[0].suitId, Order(suitGrids[0]->displays), ownedSuits},
                 {"player 2's suit", NextFight().sides[1].suitId, Order(suitGrids[1]->displays), ownedSuits}};
    for (const auto& pick : picks) {
      EXPECT_TRUE(holds(pick.listed, pick.id)) << pick.what << " " << pick.id << " is listed";
      EXPECT_TRUE(holds(pick.owned, pick.id)) << pick.what << " " << pick.id << " is owned";
    }
    // Two random suits must still differ, or the fighters would look alike.
    EXPECT_NE(NextFight().sides[0].suitId, NextFight().sides[1].suitId) << round;
    drawn.push_back(NextFight().sides[0].weaponId);
  }
  // std::unique only drops neighbouring duplicates, so the list has to be sorted first.
  std::ranges::sort(drawn);
  EXPECT_EQ(std::unique(drawn.begin(), drawn.end()) - drawn.begin(), 3) << "every owned weapon comes up";
}

TEST_F(CardGridTest, ThePanelShowsOneIconPerPerkInOrderAfterEveryRefresh) {
  Own(1, 1);
  // The panel describes the equipped weapon, and weapon 1 is the one given two perks in SetUp.
  Funds().equippedWeaponID = 1;
  eng::GameObject* row = Create("Perks");
  auto* panel = AddConfigured<WeaponSidePanel>(Create("Panel"), [&](WeaponSidePanel& p) {
    p.perkImage = eng::LoadTemplate("menus/perk_icon");
    p.perkLayouts = row;
    p.rarityText = Create("Rarity")->AddComponent<eng::Text>();
    // The sprites are looked up by the perk's number, so only the slots of the two perks in use
    // are filled.
    p.perkSprites[0] = eng::SpriteRef{"ui/perks/projectile"};
    p.perkSprites[9] = eng::SpriteRef{"ui/perks/shield"};
  });
  panel->Refresh();
  // A second refresh has to replace the icons and not add to them; the frame afterwards lets the
  // old ones go before the row is read.
  panel->Refresh();
  Frames(1);
  std::vector<std::string> icons;
  for (eng::GameObject* icon : row->transform().Children())
    icons.push_back(icon->GetComponent<eng::Image>()->sprite.name);
  EXPECT_EQ(icons, (std::vector<std::string>{"ui/perks/projectile", "ui/perks/shield"}));
  EXPECT_EQ(panel->rarityText->text, "Rare");
}

/// The contrast ratio of two colours as the web's accessibility guidelines define it.
double Contrast(eng::Color a, eng::Color b) {
  const auto luminance = [](eng::Color c) {
    // Undoes the sRGB encoding of a channel, which is linear near black and a power curve above
    // that, because luminance is a sum of linear light.
    const auto channel = [](float v) { return v <= 0.03928f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
  };
  const double la = luminance(a), lb = luminance(b);
  // Dividing the lighter by the darker makes the order of the arguments irrelevant. Black on white
  // gives 1.05 / 0.05 = 21, the highest possible value.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(CardGridTest, RarityNamesReadOnTheCreamCards) {
  const eng::Color cream{1, 0.95686275f, 0.8627451f, 1};        // the panel behind every card
  const eng::Color highlighted{1, 0.93333334f, 0.7019608f, 1};  // a selected card's cream
  const WeaponDisplayManager grid;
  const WeaponSidePanel panel;
  // Grid and side panel each hold their own set of rarity colours, so a change to one has to be
  // made in the other, and both are tested.
  const std::pair<eng::Color, eng::Color> colours[] = {{grid.common, panel.commonColour},
                                                       {grid.rare, panel.rareColour},
                                                       {grid.epic, panel.epicColour},
                                                       {grid.legendary, panel.legendaryColour},
                                                       {grid.boss, panel.bossColour}};
  for (const auto& [card, side] : colours) {
    // 4.5 is the guidelines' minimum for text of normal size.
    EXPECT_GE(Contrast(card, cream), 4.5);
    EXPECT_GE(Contrast(card, highlighted), 4.5);
    EXPECT_GE(Contrast(side, cream), 4.5);
  }
}

TEST_F(CardGridTest, SilhouettesFollowTheOwnedSuitsAndPlayerTwosGridIsMirrored) {
  // Suits 0 and 1 are owned from the start; 2 is not.
  Save().GetSuitSave(1).owned = false;
  // Swapping the ownership of 1 and 2 makes the expected order 0, 2, 1, which sorting by id alone
  // could not produce.
  Save().GetSuitSave(2).owned = true;
  Create("Setup")->AddComponent<SelectMenuControl>();
  // Registered before the grids are made, so the cards can find their pictures. The sprite names
  // contain the id and the state, so a mix-up shows in the failure message.
  AddConfigured<SuitImageManager>(Create("Images"), [](SuitImageManager& images) {
    for (int id : {0, 1, 2})
      images.allSuitImages.push_back(
          {id, eng::SpriteRef{"menu " + std::to_string(id)}, eng::SpriteRef{"locked " + std::to_string(id)}});
  });
  SuitDisplayManager* p1 = MakeWardrobe(false, true);
  p1->randomPicture = eng::SpriteRef{"die"};
  SuitDisplayManager* p2 = MakeWardrobe(false, false);
  Frames(1);
  ASSERT_EQ(Order(p1->displays), (std::vector<int>{SelectMenuControl::RANDOM_OWNED, 0, 2, 1}));
  EXPECT_EQ(p1->displays[0]->picture->sprite.name, "die");
  const struct {
    int card;
    const char* picture;
    bool padlocked;
  } cards[] = {{1, "menu 0", false}, {2, "menu 2", false}, {3, "locked 1", true}};
  for (const auto& c : cards) {
    const SuitDisplay& card = *p1->displays[static_cast<std::size_t>(c.card)];
    EXPECT_EQ(card.picture->sprite.name, c.picture);
    EXPECT_EQ(card.picture->color, (eng::Color{1, 1, 1, 1})) << "a silhouette, not a black square";
    EXPECT_EQ(Padlocked(card), c.padlocked);
    EXPECT_EQ(card.Owned(), !c.padlocked);
    EXPECT_EQ(card.howToGetTxt->text, c.padlocked ? "Reward boxes" : "");
  }
  EXPECT_FALSE(Padlocked(*p1->displays[0])) << "the random card";
  // Player two's pictures are flipped by a negative horizontal scale, and the random card is no
  // exception.
  for (int i = 0; i < 4; ++i) {
    EXPECT_GT(p1->displays[i]->picture->transform().LocalScale().x, 0) << i;
    EXPECT_LT(p2->displays[i]->picture->transform().LocalScale().x, 0) << i;
  }
}

TEST_F(CardGridTest, TheTwoPlayersCannotPickTheSameSuit) {
  Save().GetSuitSave(2).owned = true;
  auto* setup = Create("Setup")->AddComponent<SelectMenuControl>();
  SuitDisplayManager* p1 = MakeWardrobe(false, true);
  SuitDisplayManager* p2 = MakeWardrobe(false, false);
  Frames(1);
  // Fixed starting picks, so that each tap below has a known suit to clash with.
  setup->p1DefaultSuit = 0;
  setup->p2DefaultSuit = 1;
  // The cards run random, 0, 1, 2, so index 1 is suit 0. The tap is refused and the earlier pick
  // stays.
  p2->displays[1]->Tap();  // player 1's suit
  EXPECT_EQ(setup->p2DefaultSuit, 1);
  p1->displays[2]->Tap();  // player 2's suit
  EXPECT_EQ(setup->p1DefaultSuit, 0);
  // Suit 2 is owned and free, so this tap goes through and shows that the refusals above came from
  // the clash.
  p1->displays[3]->Tap();
  EXPECT_EQ(setup->p1DefaultSuit, 2);
  // A random pick is no suit yet: both players may make it, in either order.
  for (SuitDisplayManager* first : {p1, p2}) {
    setup->p1DefaultSuit = 0;
    setup->p2DefaultSuit = 1;
    first->displays[0]->Tap();
    (first == p1 ? p2 : p1)->displays[0]->Tap();
    EXPECT_EQ(setup->p1DefaultSuit, SelectMenuControl::RANDOM_OWNED);
    EXPECT_EQ(setup->p2DefaultSuit, SelectMenuControl::RANDOM_OWNED);
  }
}

TEST_F(CardGridTest, EquippingASuitSurvivesARestart) {
  SuitDisplayManager* wardrobe = MakeWardrobe(true);
  Frames(1);
  // An equipping grid has no random card, so index 1 is suit 1 here, unlike in the quick match's
  // grids.
  wardrobe->displays[1]->Tap();
  EXPECT_EQ(Funds().equippedSuitID, 1);
  Restart();
  EXPECT_EQ(Funds().equippedSuitID, 1);
}

}  // namespace
}  // namespace test
