/*
 * Checks how the weapon catalogue is sorted, searched and filtered, using seven regular weapons
 * and two hidden ones made up for the purpose. The regular list is handed over through the fixture
 * before the game starts, and the hidden list is written into the running manager afterwards.
 * Ownership comes from the weapon levels in the save and card pictures from a component in the
 * scene, so those tests change the save or the scene and ask the manager again.
 */
#include <gtest/gtest.h>

#include <set>

#include "ProgressionFixture.h"
#include "engine/core/Services.h"
#include "progression/WeaponCardManager.h"

namespace test {
namespace {

class WeaponManagerTest : public ProgressionFixture {
 protected:
  void SetUp() override {
    ProgressionFixture::SetUp();
    weapons = {Weapon(0, "katana", Rarity::common), Weapon(4, "axe", Rarity::rare),
               Weapon(5, "Bow", Rarity::rare),      Weapon(6, "club", Rarity::legendary),
               Weapon(7, "Dagger", Rarity::common), Weapon(8, "eclipse blade", Rarity::boss),
               Weapon(9, "spear", Rarity::epic)};
    StartGame();
    Manager().hiddenWeapons = {Weapon(20, "ghost fan", Rarity::epic), Weapon(21, "bone whip", Rarity::common)};
  }
  WeaponManager& Manager() { return eng::Service<WeaponManager>::Get(); }
};

// The highest rarity comes first: boss, legendary, epic, rare, common. Within a rarity "axe"
// precedes "Bow" because case is ignored, and "b" and "B" tie, which leaves 1 ahead of 2.
TEST_F(WeaponManagerTest, SortsByRarityThenByNameIgnoringCase) {
  const struct {
    std::vector<WeaponInfo> input;
    std::vector<int> expected;
  } cases[] = {
      {{Weapon(1, "axe", Rarity::rare), Weapon(2, "Bow", Rarity::rare), Weapon(3, "club", Rarity::legendary),
        Weapon(4, "Dagger", Rarity::common)},
       {3, 1, 2, 4}},
      {{Weapon(1, "b", Rarity::common), Weapon(2, "B", Rarity::common), Weapon(3, "a", Rarity::common)}, {3, 1, 2}},
      {{Weapon(1, "x", Rarity::common), Weapon(2, "y", Rarity::boss)}, {2, 1}},
      {{Weapon(1, "x", Rarity::common), Weapon(1, "a", Rarity::common)}, {1}},  // one entry per identifier
      {{}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Ids(WeaponManager::SortInfo(c.input)), c.expected);
  // Of two entries sharing an identifier the one that sorts first survives, here "a", although "x"
  // stood first in the input.
  EXPECT_EQ(WeaponManager::SortInfo(cases[3].input)[0].name, "a");
}

TEST_F(WeaponManagerTest, LooksUpRegularThenHiddenThenFallsBackToTheFirstEntry) {
  EXPECT_EQ(Manager().GetWeapon(6)->name, "club");
  EXPECT_EQ(Manager().GetWeapon(21)->name, "bone whip");
  // Id 99 is in neither list, so the first regular entry, the katana with id 0, is returned
  // instead of null.
  EXPECT_EQ(Manager().GetWeapon(99)->identifier, 0);
  // With the regular list empty a hidden weapon is still found by its id, but the hidden list
  // never serves as the fallback, so id 0 gives null.
  Manager().allWeapons.clear();
  EXPECT_EQ(Manager().GetWeapon(21)->name, "bone whip");
  EXPECT_EQ(Manager().GetWeapon(0), nullptr) << "an empty catalogue has no fallback";
}

TEST_F(WeaponManagerTest, OwnedWeaponsComeFirstAndHiddenOnesOnlyOnceOwned) {
  Save().GetWeaponSave(7).level = 3;
  Save().GetWeaponSave(21).level = 1;
  // Id 0 is owned without a level being set here. The order is that of the catalogue, with owned
  // hidden weapons at the end.
  EXPECT_EQ(Ids(Manager().GetOwnedWeapons()), (std::vector<int>{0, 7, 21}));
  EXPECT_EQ(Ids(Manager().OwnedSortedInfo()), (std::vector<int>{21, 7, 0, 8, 6, 9, 4, 5}))
      << "owned: bone whip, Dagger, katana (all common, by name); then the rest by rarity and name";
  // This view lists the hidden weapons whether owned or not: 20 is still locked and has no place
  // in the list above.
  EXPECT_EQ(Ids(Manager().HiddenSortedInfo()), (std::vector<int>{20, 21}));
}

TEST_F(WeaponManagerTest, FilteredViewsAndRarityLists) {
  // The boss weapon 8 is left out here along with the legendary 6, while UnlockableOnly drops just
  // the boss weapon.
  EXPECT_EQ(Ids(Manager().NoLegendary()), (std::vector<int>{9, 4, 5, 7, 0}));
  EXPECT_EQ(Ids(Manager().UnlockableOnly()), (std::vector<int>{6, 9, 4, 5, 7, 0}));
  // The rarity lists keep catalogue order, 0 before 7, where the sorted views put Dagger before
  // katana.
  EXPECT_EQ(Manager().CommonIDs(), (std::vector<int>{0, 7}));
  EXPECT_EQ(Manager().RareIDs(), (std::vector<int>{4, 5}));
  EXPECT_EQ(Manager().EpicIDs(), (std::vector<int>{9}));
  EXPECT_EQ(Manager().LegendaryIDs(), (std::vector<int>{6}));
  std::set<int> drawn;
  // With six equally likely weapons, the chance that 300 draws miss one is about 6 × (5/6)^300,
  // roughly 10^-23.
  for (int draw = 0; draw < 300; ++draw) drawn.insert(Manager().RandomUnlockableWeapon()->identifier);
  EXPECT_EQ(drawn, (std::set<int>{0, 4, 5, 6, 7, 9})) << "every unlockable weapon, never the boss weapon";
}

TEST_F(WeaponManagerTest, CardsComeFromTheScenesCardManager) {
  EXPECT_TRUE(Manager().GetWeapon(4)->Card().Empty()) << "no card manager in the scene";
  AddConfigured<WeaponCardManager>(Create("Cards"), [](WeaponCardManager& cards) {
    // Two cards claim id 4 and the first one wins. Id 5 has no card and gets an empty sprite.
    cards.allWeaponCards = {{4, eng::SpriteRef{"weapons/axe/card"}}, {4, eng::SpriteRef{"weapons/bow/card"}}};
  });
  EXPECT_EQ(Manager().GetWeapon(4)->Card().name, "weapons/axe/card");
  EXPECT_TRUE(Manager().GetWeapon(5)->Card().Empty());
}

// A level above the table reads as its last row, so 99 gives the same 29 as level 20, and a
// negative level gives 0.
TEST_F(WeaponManagerTest, AttackBoostOfALevelOutsideTheTableIsClamped) {
  EXPECT_FLOAT_EQ(WeaponManager::AttackBoost(3), 1.3f);
  EXPECT_FLOAT_EQ(WeaponManager::AttackBoost(20), 29);
  EXPECT_FLOAT_EQ(WeaponManager::AttackBoost(99), 29);
  EXPECT_FLOAT_EQ(WeaponManager::AttackBoost(-4), 0);
}

}  // namespace
}  // namespace test
