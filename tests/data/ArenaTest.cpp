/*
 * Loads each arena and checks the dimensions that all of them must share, the music, and that
 * crates come down. SetUp gives both sides the advanced AI before it loads the scene named by the
 * test parameter, so the fight in that scene is set up with these controllers. A name added to
 * ARENAS runs through every test here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "crates/Crate.h"
#include "crates/CrateSpawner.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/DuelFixture.h"

namespace {

/// Every fight scene that quick matches, daily battles and levels draw from.
const std::string ARENAS[] = {"Hills", "Dojo", "Bamboo", "Snow", "Volcano"};

class ArenaTest : public test::DuelFixture, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    DuelFixture::SetUp();
    NextFight().sides[0].controller = ControllerKind::advancedAIController;
    NextFight().sides[1].controller = ControllerKind::advancedAIController;
    engine->LoadSceneNow(GetParam());
  }
  static const eng::BoxCollider2D& Box(const std::string& name) {
    eng::GameObject* object = eng::Find(name);
    EXPECT_NE(object, nullptr) << name;
    return *object->GetComponent<eng::BoxCollider2D>();
  }
  static float Top(const eng::BoxCollider2D& box) {
    // The object's scale is left out, so the result is the world height only for a box with a
    // scale of 1.
    return box.transform().Position().y + box.offset.y + box.size.y / 2;
  }
};

TEST_P(ArenaTest, ThePlayingFieldIsTheSameEverywhere) {
  const eng::BoxCollider2D& ground = Box("Ground");
  EXPECT_NEAR(Top(ground), 0, 1e-4) << "the ground's top";
  for (const char* wall : {"LeftWall", "RightWall"}) {
    const eng::BoxCollider2D& box = Box(wall);
    // The absolute value lets one formula serve both walls: a wall 2 wide centred at -26 has its
    // inner face at 26 - 1 = 25.
    const float inner = std::abs(box.transform().Position().x + box.offset.x) - box.size.x / 2;
    EXPECT_NEAR(inner, 25, 1e-4) << wall;
    const eng::Rect look = box.GetComponent<eng::SpriteRenderer>()->Bounds();
    EXPECT_GE(look.y + look.height, Top(box) - 0.05f) << wall << ": its picture reaches its top";
    EXPECT_GE(Top(box), 45) << wall << ": above the widest view";
  }
  auto* music = eng::FindWithTag("Music")->GetComponent<eng::AudioSource>();
  EXPECT_FALSE(music->clip.Empty());
}

TEST_P(ArenaTest, AComputerFightDropsCratesWithinAMinute) {
  auto* spawner = Match().crateSpawner.Get();
  ASSERT_NE(spawner, nullptr);
  EXPECT_FALSE(spawner->crates.empty());
  // The AI plays both sides, so no input is needed; the run stops at the first crate.
  EXPECT_TRUE(RunUntil([] { return eng::FindObjectOfType<Crate>() != nullptr; }, 60));
}

INSTANTIATE_TEST_SUITE_P(Scenes, ArenaTest, testing::ValuesIn(ARENAS));

}  // namespace
