/*
 * Checks how SuitManager orders, finds and draws suits, and where a suit's picture comes from.
 * Ownership is not stored in the suit rows: the tests set it through the SaveGame records, and the
 * manager's lists reflect it on the next call. One hidden suit, 40, is added for every test to
 * show which lookups reach it.
 */
#include <gtest/gtest.h>

#include <set>

#include "ProgressionFixture.h"
#include "engine/core/Services.h"
#include "progression/SuitImageManager.h"

namespace test {
namespace {

class SuitManagerTest : public ProgressionFixture {
 protected:
  void SetUp() override {
    ProgressionFixture::SetUp();
    StartGame();
    Manager().hiddenSuits = {Suit(40)};
  }
  SuitManager& Manager() { return eng::Service<SuitManager>::Get(); }
};

TEST_F(SuitManagerTest, SortsByIdentifier) {
  EXPECT_EQ(Ids(SuitManager::Sort({Suit(3), Suit(0), Suit(7), Suit(1)})), (std::vector<int>{0, 1, 3, 7}));
  EXPECT_EQ(Ids(SuitManager::Sort({})), std::vector<int>{});
}

TEST_F(SuitManagerTest, OwnedSuitsComeFirst) {
  const struct {
    std::vector<int> owned;
    std::vector<int> expected;
  } cases[] = {{{}, {0, 1, 2, 3, 4}}, {{3}, {0, 1, 3, 2, 4}}, {{4, 2}, {0, 1, 2, 4, 3}}};
  for (const auto& c : cases) {
    // Every id is written in every round, so ownership from the case before does not carry over.
    for (int id = 2; id <= 4; ++id) Save().GetSuitSave(id).owned = std::ranges::count(c.owned, id) > 0;
    EXPECT_EQ(Ids(Manager().OwnedSortedSuits()), c.expected);
  }
  // Suits 0 and 1 are always owned; with 3 and 0 owned out of 0..4 and 1 taken away:
  Save().GetSuitSave(1).owned = false;
  for (int id = 2; id <= 4; ++id) Save().GetSuitSave(id).owned = id == 3;
  // Shuffled so that the two lists must differ: GetOwnedSuits() keeps 3 before 0 as in the array,
  // while OwnedSortedSuits() gives 0, 3 and then the unowned 1, 2, 4.
  Manager().allSuits = {Suit(3), Suit(1), Suit(4), Suit(0), Suit(2)};
  EXPECT_EQ(Ids(Manager().OwnedSortedSuits()), (std::vector<int>{0, 3, 1, 2, 4}));
  EXPECT_EQ(Ids(Manager().GetOwnedSuits()), (std::vector<int>{3, 0})) << "array order";
}

TEST_F(SuitManagerTest, HiddenSuitsAreFoundButNeverListed) {
  // Owned on purpose, so that its absence from the lists can only come from being hidden. An
  // unknown id such as 99 falls back to suit 0.
  Save().GetSuitSave(40).owned = true;
  EXPECT_EQ(Manager().GetSuit(40)->identifier, 40);
  EXPECT_EQ(Manager().GetSuit(99)->identifier, 0);
  EXPECT_EQ(Ids(Manager().GetOwnedSuits()), (std::vector<int>{0, 1}));
  EXPECT_EQ(Ids(Manager().OwnedSortedSuits()), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(Manager().AllIDs(), (std::vector<int>{0, 1, 2, 3, 4}));
  std::set<int> drawn;
  // With five equally likely suits, the chance that 200 draws miss a given one is 0.8^200, about 4
  // in 10^20, so a failure here is not bad luck.
  for (int draw = 0; draw < 200; ++draw) drawn.insert(Manager().RandomSuit()->identifier);
  EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(SuitManagerTest, ImagesComeFromTheScenesImageManagerAndAreDroppedWithTheScene) {
  // Without an image manager in the scene the image is empty, and that answer must not be
  // remembered, since the same suit finds its picture below.
  EXPECT_TRUE(Manager().GetSuit(2)->Image().Empty());
  AddConfigured<SuitImageManager>(Create("Images"), [](SuitImageManager& images) {
    images.allSuitImages = {{2, eng::SpriteRef{"fighters/suit_02/menu"}, eng::SpriteRef{"fighters/suit_02/locked"}}};
  });
  EXPECT_EQ(Manager().GetSuit(2)->Image().name, "fighters/suit_02/menu");
  engine->scene().Clear();  // a scene load keeps only what survives loads
  EXPECT_NE(eng::Service<SuitManager>::Find(), nullptr);
  EXPECT_EQ(eng::Service<SuitImageManager>::Find(), nullptr);
}

}  // namespace
}  // namespace test
