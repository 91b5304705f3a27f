/*
 * Steps a small scene frame by frame and compares transforms with values worked out by hand, first
 * for a shake and then for components that follow the camera. The shaker sits on a child of the
 * rig, so the shake shows up as the child's local offset while the rig carries the pose. Its
 * working values are read by field name from the scene dump, so renaming a field there breaks
 * these tests. The follower tests need just a camera and the component under test.
 */
#include <gtest/gtest.h>

#include <limits>

#include "EngineFixture.h"
#include "engine/core/Fields.h"
#include "engine/render/Camera.h"
#include "engine/runtime/SceneDump.h"
#include "match/ConstantSize.h"
#include "match/Parallax.h"
#include "match/Shaker.h"
#include "match/YParallax.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

class CameraShakerTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    rig = Create("rig");
    shaker = Create("shaker", rig)->AddComponent<Shaker>();
  }
  /// The shaker's working state as the scene dump shows it.
  nlohmann::json State() { return eng::DumpObject(shaker->gameObject())["components"][0]["fields"]; }
  // Local, so the rig's own position does not enter into it.
  eng::Vec2 Offset() { return shaker->transform().LocalPosition().XY(); }

  eng::GameObject* rig = nullptr;
  Shaker* shaker = nullptr;
};

TEST_F(CameraShakerTest, OverlappingShakesMergeIntoTheStrongest) {
  shaker->CrateShake();  // 1 x 1 at 20 for 0.15 s
  Frames(3);
  shaker->WeaponShake();  // 1.5 x 1 at 60 for 0.25 s
  auto state = State();
  EXPECT_FLOAT_EQ(state["x"].get<float>(), 1.5f);
  EXPECT_FLOAT_EQ(state["y"].get<float>(), 1);
  EXPECT_FLOAT_EQ(state["speed"].get<float>(), 60);
  EXPECT_FLOAT_EQ(state["easeOutTime"].get<float>(), 0.1f);
  // Three frames leave the crate shake 0.15 - 0.05 = 0.10 s, so the weapon's 0.25 s wins.
  EXPECT_FLOAT_EQ(shaker->ShakeTimer(), 0.25f) << "the longer remaining time";

  Frames(6);
  shaker->CrateShake();
  EXPECT_NEAR(shaker->ShakeTimer(), 0.25f - 6 * FRAME, 1e-5) << "a shorter shake does not cut the running one";
  EXPECT_FLOAT_EQ(State()["speed"].get<float>(), 60);
}

TEST_F(CameraShakerTest, OffsetMovesAtItsSpeedAndFadesOnlyOverTheEaseOut) {
  const float speed = 3, easeOut = 0.1f;
  shaker->Shake(1, 1, speed, 0.25f, easeOut);
  Frames(1);  // the first frame only picks where to head
  int faded = 0, moved = 0;
  while (shaker->ShakeTimer() > 0) {
    // Offset and target are both read before the frame runs, because the frame moves the one and
    // may replace the other.
    eng::Vec2 before = Offset();
    auto next = State()["nextLocation"];
    eng::Vec2 toNext = eng::Vec2(next[0].get<float>(), next[1].get<float>()) - before;
    Frames(1);
    float step = speed * FRAME;
    if (step >= toNext.Length()) continue;  // arrived: the offset jumps to the point itself
    float left = shaker->ShakeTimer();
    // With 0.05 s left the fade is 0.05 / 0.1 = 0.5; with 0.1 s or more it is 1.
    float fade = std::min(left, easeOut) / easeOut;
    // The fade scales the whole offset, and `before` already carries the previous frame's fade, so
    // the shrinking builds up.
    eng::Vec2 expected = (before + toNext * (step / toNext.Length())) * fade;
    EXPECT_NEAR(Offset().x, expected.x, 1e-5) << "time left " << left;
    EXPECT_NEAR(Offset().y, expected.y, 1e-5) << "time left " << left;
    ++moved;
    if (fade < 1) ++faded;
  }
  // Arrival frames skip the checks above, so these counts prove that enough frames were compared,
  // inside the ease-out and before it.
  EXPECT_GT(moved, 8);
  EXPECT_GT(faded, 3);
  Frames(1);
  EXPECT_EQ(shaker->transform().LocalPosition(), eng::Vec3(0, 0, 0)) << "exactly still once over";
  EXPECT_EQ(State()["easeOutTime"].get<float>(), std::numeric_limits<float>::max());
}

TEST_F(CameraShakerTest, ShakeAddsToTheRigPoseAndLeavesItUntouched) {
  rig->transform().SetPosition({4, 7, 0});
  shaker->BombShake();
  Frames(5);
  // Five frames in, the bomb shake still runs; after twenty more it must have ended.
  EXPECT_NE(shaker->transform().Position().XY(), eng::Vec2(4, 7));
  Frames(20);
  EXPECT_EQ(shaker->transform().Position(), eng::Vec3(4, 7, 0));
  EXPECT_EQ(rig->transform().Position(), eng::Vec3(4, 7, 0));
}

class CameraFollowerTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    camera = Create("camera")->AddComponent<eng::Camera>();
  }
  eng::Camera* camera = nullptr;
};

TEST_F(CameraFollowerTest, ParallaxLayersMoveByTheirShareOfTheCameraOnOneAxis) {
  auto* sideways = Create("far")->AddComponent<Parallax>();
  sideways->transform().SetPosition({3, 1, 0});
  sideways->parallaxAmount = 0.5f;
  auto* upwards = Create("clouds")->AddComponent<YParallax>();
  upwards->transform().SetPosition({3, 1, 0});
  upwards->parallaxAmount = 0.25f;
  Frames(1);
  camera->transform().SetPosition({10, 8, 0});
  Frames(1);
  // The camera's 10 times 0.5, plus the layer's own 3, gives 8; y keeps its 1 although the camera
  // rose.
  EXPECT_EQ(sideways->transform().Position(), eng::Vec3(10 * 0.5f + 3, 1, 0));
  EXPECT_EQ(upwards->transform().Position(), eng::Vec3(3, 8 * 0.25f + 1, 0));
}

TEST_F(CameraFollowerTest, ParallaxFollowsTheCameraItIsGiven) {
  auto* other = Create("other");
  auto* layer = Create("layer")->AddComponent<Parallax>();
  // With a share of 1 the layer's x names its leader: -6 for this object, 50 for the camera.
  layer->activeCamera = other;
  layer->parallaxAmount = 1;
  other->transform().SetPosition({-6, 0, 0});
  camera->transform().SetPosition({50, 0, 0});
  Frames(1);
  EXPECT_FLOAT_EQ(layer->transform().Position().x, -6);
}

TEST_F(CameraFollowerTest, ConstantSizeScalesWithTheZoom) {
  auto* badge = Create("badge")->AddComponent<ConstantSize>();
  badge->transform().SetLocalScale({2, 3, 1});
  Frames(1);
  // The frame before ran at the camera's starting size. Going to 10 doubles all three axes, z
  // included.
  camera->orthographicSize = 10;
  Frames(1);
  EXPECT_EQ(badge->transform().LocalScale(), eng::Vec3(4, 6, 2));
}

}  // namespace
