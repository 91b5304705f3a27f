/*
 * Checks how local values become a world pose through a chain of parents: rotation, mirroring by a
 * negative scale, re-parenting and the moved-by-code mark. Values are written at one level of the
 * hierarchy and read at another, so each expected number comes from composing the levels by hand.
 * Angles are in degrees, counter-clockwise.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace {

using eng::Vec3;

class TransformTest : public test::EngineFixture {};

TEST_F(TransformTest, ChildWorldPoseFollowsParent) {
  auto* parent = Create("p");
  auto* child = Create("c", parent);
  parent->transform().SetLocalPosition({2, 1});
  parent->transform().SetLocalRotation(90);
  child->transform().SetLocalPosition({1, 0});
  child->transform().SetLocalRotation(30);
  // The child's local (1, 0) turned by the parent's 90 degrees is (0, 1), and added to (2, 1)
  // gives (2, 2). The rotations add up: 90 + 30 = 120.
  EXPECT_NEAR(child->transform().Position().x, 2, 1e-5);
  EXPECT_NEAR(child->transform().Position().y, 2, 1e-5);
  EXPECT_NEAR(child->transform().Rotation(), 120, 1e-4);
}

TEST_F(TransformTest, NegativeHorizontalScaleMirrorsChildren) {
  auto* parent = Create("p");
  auto* child = Create("c", parent);
  parent->transform().SetLocalPosition({5, 0});
  child->transform().SetLocalPosition({1, 2});
  child->transform().SetLocalRotation(30);
  parent->transform().SetLocalScale({-1, 1, 1});
  // The mirror runs through the parent's origin, so x is 5 - 1 = 4 and y stays 2. It also reverses
  // the turning sense: 30 degrees becomes -30, read as 330.
  EXPECT_NEAR(child->transform().Position().x, 4, 1e-5);
  EXPECT_NEAR(child->transform().Position().y, 2, 1e-5);
  EXPECT_NEAR(child->transform().Rotation(), 330, 1e-4);
  EXPECT_TRUE(child->transform().WorldMirrored());

  // Writing a world pose under a mirrored parent reads back the same.
  child->transform().SetPosition({3, 1});
  child->transform().SetRotation(200);
  EXPECT_NEAR(child->transform().Position().x, 3, 1e-5);
  EXPECT_NEAR(child->transform().Rotation(), 200, 1e-3);
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseAndRotationsReadInRange) {
  auto* a = Create("a");
  auto* b = Create("b");
  auto* c = Create("c");
  a->transform().SetLocalPosition({3, 4});
  a->transform().SetLocalRotation(-45);
  EXPECT_NEAR(a->transform().Rotation(), 315, 1e-4);
  c->transform().SetLocalPosition({1, 1});
  c->transform().SetParent(a);
  EXPECT_NEAR(c->transform().Position().x, 1, 1e-5);
  EXPECT_NEAR(c->transform().Position().y, 1, 1e-5);
  // With false the local values stay and the world pose may jump; the call above, without it, kept
  // the world pose.
  c->transform().SetParent(b, false);
  EXPECT_EQ(c->transform().Parent(), b);
  a->transform().SetParent(c);
  c->transform().SetParent(a);  // would make a loop: ignored
  EXPECT_EQ(c->transform().Parent(), b);
}

// World values are kept once read; a change anywhere above must reach every level below.
TEST_F(TransformTest, WorldValuesFollowChangesAboveAfterBeingRead) {
  auto* root = Create("root");
  auto* middle = Create("middle", root);
  auto* leaf = Create("leaf", middle);
  middle->transform().SetLocalPosition({1, 0, 2});
  leaf->transform().SetLocalPosition({1, 0, 3});
  leaf->transform().SetLocalRotation(10);
  // These reads are needed: they fill the kept values, so that the checks after the root's change
  // would catch a stale one.
  EXPECT_NEAR(leaf->transform().Position().x, 2, 1e-5);
  EXPECT_FLOAT_EQ(leaf->transform().Position().z, 5);
  EXPECT_NEAR(leaf->transform().Rotation(), 10, 1e-4);
  EXPECT_FALSE(leaf->transform().WorldMirrored());

  root->transform().SetLocalPosition({0, 0, 10});
  root->transform().SetLocalRotation(90);
  root->transform().SetLocalScale({-2, 1, 1});
  EXPECT_FLOAT_EQ(leaf->transform().Position().z, 15);
  EXPECT_NEAR(leaf->transform().Position().x, 0, 1e-5);
  // The leaf sits at (2, 0) in the root's space. The scale makes that (-4, 0) and the 90 degree
  // turn (0, -4); its 10 degrees become 90 - 10 = 80.
  EXPECT_NEAR(leaf->transform().Position().y, -4, 1e-5);
  EXPECT_NEAR(leaf->transform().Rotation(), 80, 1e-4);
  EXPECT_TRUE(leaf->transform().WorldMirrored());
  EXPECT_FLOAT_EQ(leaf->transform().LossyScale().x, -2);

  leaf->transform().SetParent(nullptr);
  EXPECT_FLOAT_EQ(leaf->transform().Position().z, 15) << "kept through the re-parenting";
  EXPECT_TRUE(leaf->transform().WorldMirrored()) << "its own scale took the mirroring over";
  root->transform().SetLocalPosition({0, 0, 0});
  EXPECT_FLOAT_EQ(leaf->transform().Position().z, 15) << "no longer below the root";
  leaf->transform().SetParent(middle, false);
  EXPECT_FALSE(leaf->transform().WorldMirrored()) << "mirrored twice below the root again";
}

TEST_F(TransformTest, MovesByCodeMarkTheSubtree) {
  auto* parent = Create("p");
  auto* child = Create("c", parent);
  // Cleared on both objects so that a mark seen later can come only from the scale writes below.
  parent->transform().ClearMovedByCode();
  child->transform().ClearMovedByCode();
  parent->transform().SetLocalScale({1, 1, 1});
  EXPECT_FALSE(child->transform().MovedByCode()) << "an unchanged value is not a move";
  parent->transform().SetLocalScale({-1, 1, 1});
  EXPECT_TRUE(child->transform().MovedByCode());
}

}  // namespace
