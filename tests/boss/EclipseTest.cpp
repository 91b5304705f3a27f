#include <gtest/gtest.h>

#include <map>
#include <string>

#include "boss/Eclipse.h"
#include "boss/EclipseSwitcher.h"
#include "boss/SkyBeam.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "match/DuelFixture.h"
#include "weapons/Projectile.h"

namespace {

/// Draws moves without a body: its frame ticks never run.
class DrawingEclipse : public Eclipse {
 public:
  using Eclipse::NewMove;
};

/// A fight in Hills with the boss standing in it, its own move cycle switched off so a test can
/// run one move by hand.
class EclipseTest : public test::DuelFixture {
 protected:
  void SetUp() override {
    DuelFixture::SetUp();
    StartFight();
    SkipCountdown();
    eng::GameObject* made = eng::Instantiate(eng::LoadTemplate("boss/eclipse"), {6, 3, 0}, 0);
    boss = made->GetComponent<Eclipse>();
    boss->otherNinja = &P1().gameObject();
    boss->otherNinjaScript = &P1();
    boss->SetEnabled(false);
  }
  static size_t Count(const char* what) {
    if (std::string(what) == "projectiles") return eng::FindObjectsOfType<Projectile>().size();
    return eng::FindObjectsOfType<SkyBeam>().size();
  }
  /// Ticks the move once a frame until it has launched `launches` times or handed over; returns
  /// the ticks it took (-1 if not within 3 s).
  template <class Move>
  int TicksUntil(Move& move, bool untilEnd) {
    const size_t before = Count("projectiles");
    for (int tick = 1; tick <= 3 * FPS; ++tick) {
      Frames(1);
      move.UpdateMove();
      if (untilEnd ? boss->CurrentMove() != nullptr : Count("projectiles") > before) return tick;
    }
    return -1;
  }

  Eclipse* boss = nullptr;
};

TEST_F(EclipseTest, TheFirstMoveIsAnyOfFourAndThePairsTakeTurns) {
  eng::Random::Seed(7);
  auto& drawer = *engine->scene().CreateObject("Drawer")->AddComponent<DrawingEclipse>();
  drawer.SetEnabled(false);
  const Eclipse::Move* moves[] = {&drawer.spawnShadowNinja, &drawer.summonSword, &drawer.summonSkyBeam,
                                  &drawer.spawnLaser};
  std::map<const Eclipse::Move*, int> first, afterBeam, afterSword;
  const int draws = 4000;
  for (int i = 0; i < draws; ++i) {
    drawer.NewMove(nullptr);
    ++first[drawer.CurrentMove()];
    drawer.NewMove(&drawer.summonSkyBeam);
    ++afterBeam[drawer.CurrentMove()];
    drawer.NewMove(&drawer.summonSword);
    ++afterSword[drawer.CurrentMove()];
  }
  for (const Eclipse::Move* move : moves) EXPECT_NEAR(first[move] / double(draws), 0.25, 0.025);
  EXPECT_EQ(afterBeam[&drawer.summonSkyBeam] + afterBeam[&drawer.spawnLaser], 0) << "never beam or laser twice";
  EXPECT_NEAR(afterBeam[&drawer.spawnShadowNinja] / double(draws), 0.5, 0.03);
  EXPECT_EQ(afterSword[&drawer.spawnShadowNinja] + afterSword[&drawer.summonSword], 0);
  EXPECT_NEAR(afterSword[&drawer.spawnLaser] / double(draws), 0.5, 0.03);
}

TEST_F(EclipseTest, TheSwordFliesAtThreeTenthsAndTheMoveEndsAQuarterSecondLater) {
  Eclipse::SummonSword sword = boss->summonSword;
  sword.spawnTime = 0.05f;
  sword.activationTime = 0.25f;
  sword.endTime = 0.2f;
  sword.numberToSpawn = 1;
  sword.BeginMove();
  EXPECT_EQ(boss->bodyTex.size(), 1u);
  EXPECT_EQ(boss->bodyTex.front().name, sword.face.name) << "the move's face is the body";
  // Ticks are whole sixtieths, and the tick that carries the activation's overshoot counts nothing down.
  const float slack = 2.5f / FPS;
  EXPECT_NEAR(TicksUntil(sword, false) / float(FPS), 0.3f, slack);
  EXPECT_NEAR(TicksUntil(sword, true) / float(FPS), 0.25f, slack);
}

// 15 ticks overshoot the 0.24 s wait by 0.01 s; carried over, the 0.04 s interval ends a tick early.
TEST_F(EclipseTest, AnOvershotActivationShortensTheWaitForTheFirstLaunch) {
  Eclipse::SummonSword sword = boss->summonSword;
  sword.activationTime = 0.24f;
  sword.spawnTime = 0.04f;
  sword.BeginMove();
  EXPECT_EQ(TicksUntil(sword, false), 18);
}

TEST_F(EclipseTest, ASkyBeamExplodesTwoSecondsLaterWhereItWasSummoned) {
  eng::GameObject* beam = eng::Instantiate(eng::LoadTemplate("boss/sky_beam"), {-3, 3, 0}, 0);
  beam->GetComponent<SkyBeam>()->ninja = boss;
  Seconds(1.9f);
  EXPECT_EQ(Count("beams"), 1u);
  EXPECT_NEAR(beam->transform().LocalScale().x, 0.05f, 0.02f) << "narrowed almost away";
  EXPECT_EQ(Count("projectiles"), 0u);
  Seconds(0.15f);
  EXPECT_EQ(Count("beams"), 0u);
  auto blasts = eng::FindObjectsOfType<Projectile>();
  ASSERT_EQ(blasts.size(), 1u);
  EXPECT_NEAR(blasts.front()->transform().Position().x, -3, 0.01f);
}

TEST_F(EclipseTest, TheLaserEyesFadeInOverTheActivation) {
  Eclipse::SpawnLaser laser = boss->spawnLaser;
  laser.BeginMove();
  ASSERT_NE(laser.EyesInstance(), nullptr);
  EXPECT_FLOAT_EQ(laser.EyesInstance()->color.a, 0);
  for (int tick = 0; laser.ActivationTimer() > 0 && tick < 3 * FPS; ++tick) {
    Frames(1);
    laser.UpdateMove();
  }
  EXPECT_FLOAT_EQ(laser.EyesInstance()->color.a, 1);
}

TEST_F(EclipseTest, TheBossArrivesThroughItsSwitchAndItsDeathEndsTheFight) {
  StartFight();  // a new fight whose player 2 carries the boss's switch from the start
  auto* herald = P2().gameObject().AddComponent<EclipseSwitcher>();
  herald->ninjaToSpawn = eng::LoadTemplate("boss/eclipse");
  SkipCountdown();
  P2().TakeDamage(P2().Health());
  Seconds(8.2f);
  auto* arrived = dynamic_cast<Eclipse*>(&P2());
  ASSERT_NE(arrived, nullptr);
  EXPECT_NE(arrived->CurrentMove(), nullptr) << "the move cycle runs";
  EXPECT_FALSE(Match().sides[0].won);
  arrived->TakeDamage(arrived->Health());
  EXPECT_TRUE(Match().sides[0].won);
}

}  // namespace
