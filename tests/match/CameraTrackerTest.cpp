/*
 * Checks where the tracker moves its rig and how far it zooms the child camera for a given set of
 * tracked objects. Each test fills objectsToTrack, lets the easing settle and compares the rig's
 * position and the orthographic size with the framing rule worked out by hand. The size is half
 * the visible height, so a width turns into a size by dividing it by twice the aspect ratio.
 * Further tests switch on the boss framing or the cap by the walls, or destroy a tracked object.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "match/CameraTracker.h"

namespace {

constexpr float ASPECT = 16.0f / 9.0f;

class CameraTrackerTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    tracker = Create("rig")->AddComponent<CameraTracker>();
    camera = Create("camera", &tracker->gameObject())->AddComponent<eng::Camera>();
    tracker->cameraGameObject = &camera->gameObject();
    // Zero switches off the lowering of the frame, so the other tests can leave it out of their
    // sums.
    tracker->yMinus = 0;
  }
  eng::GameObject* Track(const std::string& name, eng::Vec2 position) {
    auto* o = Create(name);
    o->transform().SetPosition(position);
    tracker->objectsToTrack.push_back(o);
    return o;
  }
  eng::BoxCollider2D* Wall(const std::string& name, float x) {
    auto* o = Create(name);
    // Centred at height 10 and 20 high, the wall stands from 0 to 20; x is the middle of its width
    // of 1.
    o->transform().SetPosition({x, 10, 0});
    auto* box = o->AddComponent<eng::BoxCollider2D>();
    box->size = {1, 20};
    return box;
  }
  /// Long enough for the easing to settle.
  void Settle() { Frames(240); }
  eng::Vec2 RigPosition() const { return tracker->transform().Position().XY(); }

  CameraTracker* tracker = nullptr;
  eng::Camera* camera = nullptr;
};

TEST_F(CameraTrackerTest, FramesBothFightersWithTheBorders) {
  struct Case {
    float apart, size;
  } cases[] = {
      {4, 5.625f},   // the minimum width 10: (10 + 10) / (2 x 16/9)
      {30, 11.25f},  // (30 + 10) / 3.556
  };
  for (const Case& c : cases) {
    // The objects of the case before stay in the scene, so the list has to be emptied or they
    // would still be framed.
    tracker->objectsToTrack.clear();
    Track("left", {1 - c.apart / 2, 0});
    Track("right", {1 + c.apart / 2, 0});
    Settle();
    EXPECT_NEAR(camera->orthographicSize, c.size, 1e-3) << c.apart << " apart";
    EXPECT_NEAR(RigPosition().x, 1, 1e-3) << "centred between them";
    // Both fighters stand at height 0, yet the rig does not centre there: the lower limit of size
    // plus border wins.
    EXPECT_NEAR(RigPosition().y, c.size + tracker->verticalBorder, 1e-3) << "kept above the ground by the size";
  }
}

TEST_F(CameraTrackerTest, LoweredFramingSettlesWhenYMinusIsBelowOne) {
  // The size depends on itself here, and settles because each round feeds back only half of it: 8,
  // 12, 14, 15 and on towards 16.
  tracker->yMinus = 0.5f;
  Track("low", {0, 0});
  Track("high", {0, 12});
  Settle();
  // size = h + 0.5 size with h = (12 + 4) / 2, so size = 16
  EXPECT_NEAR(camera->orthographicSize, 16, 1e-2);
  // The limit above the ground, 16 + 2 = 18, beats the midpoint of 6; lowering by 0.5 x 16 = 8
  // then leaves 10.
  EXPECT_NEAR(RigPosition().y, std::max(16.0f + 2, 6.0f) - 8, 1e-2);
}

TEST_F(CameraTrackerTest, BossFramingHeadsForTheWholeArena) {
  // The middle of these two is (-6, 3), so a rig still following them would miss the expected x of
  // 0.
  Track("a", {-8, 3});
  Track("b", {-4, 3});
  tracker->eclipseCamera = true;
  Settle();
  EXPECT_NEAR(RigPosition().x, 0, 1e-3);
  EXPECT_NEAR(RigPosition().y, tracker->eclipseY, 1e-3);
  // There is no factor of 2 in the divisor, so eclipseMapSize plus border counts as half the
  // visible width.
  EXPECT_NEAR(camera->orthographicSize, (tracker->eclipseMapSize + tracker->border) / ASPECT, 1e-3);
}

TEST_F(CameraTrackerTest, MaxSizeCapsByTheWallsWhenSomethingFliesHigh) {
  tracker->leftWall = Wall("left wall", -25);
  tracker->rightWall = Wall("right wall", 25);
  struct Case {
    const char* where;
    float fighterX, riggedX;
    float cap;
  } cases[] = {
      // near the left wall the span from the leftmost object to the right wall caps
      {"left", -20, -14, (25 + 1 + 20.0f + 10) / (2 * ASPECT)},
      // near the right wall the span from the left wall to the rightmost object does
      {"right", 12, 20, (20.0f + 25 + 1 + 10) / (2 * ASPECT)},
  };
  // Both caps come to 56 / 3.556 = 15.75, well under the uncapped (40 + 4) / 2 = 22, so the cap
  // has to take effect in each case.
  for (const Case& c : cases) {
    tracker->objectsToTrack.clear();
    Track("fighter", {c.fighterX, 0});
    Track("flying rig", {c.riggedX, 40});
    tracker->useMaxSize = false;
    Settle();
    EXPECT_NEAR(camera->orthographicSize, 22, 1e-2) << "uncapped: the height wins";
    tracker->useMaxSize = true;
    Settle();
    EXPECT_NEAR(tracker->GetMaxOrthoSize(), c.cap, 1e-3) << c.where;
    EXPECT_NEAR(camera->orthographicSize, c.cap, 1e-3) << c.where;
  }
}

TEST_F(CameraTrackerTest, RemovedObjectsLeaveTheListAtTheNextStep) {
  Track("fighter", {0, 0});
  auto* crate = Track("crate", {20, 10});
  Frames(2);
  // The tracker holds plain pointers, so an entry left in the list would soon point at a deleted
  // object.
  eng::Destroy(crate);
  Frames(3);
  ASSERT_EQ(tracker->objectsToTrack.size(), 1u);
  EXPECT_EQ(tracker->objectsToTrack[0]->name, "fighter");
  Settle();
  // With the crate at x = 20 still counted, the rig would settle at 10.
  EXPECT_NEAR(RigPosition().x, 0, 1e-3) << "framed without the crate";
}

}  // namespace
