/*
 * Checks the rectangles that row, column and grid layout groups give their children. MakeGroup
 * builds the box and its children, the test sets the group's options, and Layout runs the layout
 * pass directly without stepping a frame. Options stay set between passes, so later expectations
 * in a test build on earlier settings.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using eng::Rect;
using eng::RectTransform;

class LayoutGroupTest : public test::UiFixture {
 protected:
  /// A group element at (100, 100) 600x400 with `count` children of 100x50.
  template <class Group>
  Group* MakeGroup(int count) {
    RectTransform* box = MakeRect(MakeCanvas(), "Group", {100, 100, 600, 400});
    for (int i = 0; i < count; ++i) children.push_back(MakeRect(&box->gameObject(), "Child", {0, 0, 100, 50}));
    return box->gameObject().AddComponent<Group>();
  }
  void Layout() { engine->ui().UpdateLayout(scene()); }
  void ExpectChildren(const std::vector<Rect>& expected) {
    // The size check guards the indexing below; ASSERT leaves only this helper, and the calling
    // test goes on.
    ASSERT_EQ(children.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(children[i]->LayoutRect(), expected[i]) << "child " << i;
  }
  std::vector<RectTransform*> children;
};

TEST_F(LayoutGroupTest, ARowPlacesChildrenWithPaddingSpacingAndAlignment) {
  auto* row = MakeGroup<eng::HorizontalLayoutGroup>(3);
  row->padding = {10, 10, 20, 20};
  row->spacing = 5;
  Layout();
  // The first child starts at the box corner plus padding, (110, 120); the next ones follow at
  // steps of 100 + 5.
  ExpectChildren({{110, 120, 100, 50}, {215, 120, 100, 50}, {320, 120, 100, 50}});

  row->childAlignment = eng::LayoutGroup::Alignment::middleCenter;
  Layout();
  // 310 wide together, centred in the 580 between the paddings; 50 high, centred in 360.
  ExpectChildren({{245, 275, 100, 50}, {350, 275, 100, 50}, {455, 275, 100, 50}});

  row->controlChildWidth = row->controlChildHeight = true;
  Layout();
  // Controlled children share the room: (580 - 2 * 5) / 3 = 190 wide, and the full 360 high. No
  // slack is left for the alignment to act on.
  ExpectChildren({{110, 120, 190, 360}, {305, 120, 190, 360}, {500, 120, 190, 360}});
}

TEST_F(LayoutGroupTest, AColumnStacksChildrenAndCanFitItsHeightToThem) {
  auto* column = MakeGroup<eng::VerticalLayoutGroup>(3);
  column->spacing = 10;
  column->controlChildWidth = true;
  column->childAlignment = eng::LayoutGroup::Alignment::upperRight;
  children[1]->gameObject().SetActive(false);  // inactive children take no room
  Layout();
  // The controlled width fills all 600, so right alignment does not shift the children. Heights
  // stay at 50, and child 2 follows child 0 directly at 100 + 50 + 10 = 160.
  EXPECT_EQ(children[0]->LayoutRect(), (Rect{100, 100, 600, 50}));
  EXPECT_EQ(children[2]->LayoutRect(), (Rect{100, 160, 600, 50}));

  column->fitToContent = true;
  column->padding = {0, 0, 5, 5};
  Layout();
  // The height counts the two active children only: 5 + 50 + 10 + 50 + 5 = 120.
  EXPECT_EQ(column->GetComponent<RectTransform>()->LayoutRect(), (Rect{100, 100, 600, 120}));
}

TEST_F(LayoutGroupTest, AGridFillsRowsOfCells) {
  auto* grid = MakeGroup<eng::GridLayoutGroup>(5);
  grid->cellSize = {120, 80};
  grid->spacing = {10, 20};
  Layout();
  // Four 120-wide cells with 10 between fit into 600.
  ExpectChildren(
      {{100, 100, 120, 80}, {230, 100, 120, 80}, {360, 100, 120, 80}, {490, 100, 120, 80}, {100, 200, 120, 80}});

  grid->columns = 2;
  grid->fitToContent = true;
  Layout();
  // Five children in two columns make three rows. The last child starts the third row at 100 + 2 *
  // (80 + 20) = 300, and the box becomes 3 * 80 + 2 * 20 = 280 high.
  EXPECT_EQ(children[4]->LayoutRect(), (Rect{100, 300, 120, 80}));
  EXPECT_EQ(grid->GetComponent<RectTransform>()->LayoutRect(), (Rect{100, 100, 600, 280}));
}

}  // namespace
