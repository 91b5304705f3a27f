/*
 * Steps a particle emitter through engine frames and checks how many particles live and where they
 * fly. Tests take an emitter from MakeEmitter, change its public settings, then advance time with
 * Frames. The expected counts follow from rate times game time, held down by the lifetime or by a
 * cap.
 */
#include <gtest/gtest.h>

#include <limits>

#include "EngineFixture.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

namespace {

using eng::ParticleSystem;

class ParticleSystemTest : public test::EngineFixture {
 protected:
  ParticleSystem* MakeEmitter(float rate, float lifetime) {
    auto* emitter = Create("Emitter")->AddComponent<ParticleSystem>();
    emitter->rate = rate;
    emitter->lifetime = lifetime;
    return emitter;
  }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndParticlesDieAtTheEndOfTheirLifetime) {
  ParticleSystem* emitter = MakeEmitter(10, 0.55f);
  Frames(30);  // half a second at 60 frames per second
  EXPECT_EQ(emitter->ParticleCount(), 5);
  Frames(90);  // the oldest ones have died: five or six live at any time
  EXPECT_GE(emitter->ParticleCount(), 5);
  EXPECT_LE(emitter->ParticleCount(), 6);

  emitter->emitting = false;
  // 40 frames last about 0.67 s, longer than the 0.55 s lifetime, so even the newest particle has
  // died.
  Frames(40);
  EXPECT_EQ(emitter->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, CountIsCappedAndFollowsGameTime) {
  ParticleSystem* emitter = MakeEmitter(100, 10);
  emitter->maxParticles = 20;
  // One second at 100 per second asks for 100 particles, and none reaches its 10 s lifetime, so
  // the cap alone accounts for 20.
  Frames(60);
  EXPECT_EQ(emitter->ParticleCount(), 20);

  emitter->Clear();
  eng::Time::SetTimeScale(0);
  Frames(60);
  EXPECT_EQ(emitter->ParticleCount(), 0);
  eng::Time::SetTimeScale(0.5f);
  Frames(12);  // 0.1 s of game time
  EXPECT_EQ(emitter->ParticleCount(), 10);
}

TEST_F(ParticleSystemTest, HugeSettingsAreCappedRatherThanFillingTheMemory) {
  for (const float rate : {1e8f, 1e38f, std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(rate);
    ParticleSystem* emitter = MakeEmitter(rate, 100);
    // With the emitter's own limit at the largest int, MAX_PARTICLES is the bound that has to
    // hold.
    emitter->maxParticles = 2147483647;
    Frames(60);
    EXPECT_EQ(emitter->ParticleCount(), ParticleSystem::MAX_PARTICLES);
    eng::Destroy(&emitter->gameObject());
  }
}

TEST_F(ParticleSystemTest, ParticlesFlyAlongTheEmitterUpAndFall) {
  ParticleSystem* emitter = MakeEmitter(0, 10);
  emitter->spreadAngle = 0;
  emitter->speed = 3;
  emitter->gravity = 10;
  emitter->transform().SetPosition({5, 1});
  emitter->transform().SetRotation(-90);  // up now points along +x
  emitter->Emit(1);
  Frames(60);
  const ParticleSystem::Particle& p = emitter->Particles().at(0);
  EXPECT_NEAR(p.position.x, 5 + 3, 1e-3f);
  // Gravity takes y from 1 to about -4 in one second; the bound of -3 leaves room for
  // frame-by-frame integration.
  EXPECT_LT(p.position.y, 1 - 4);  // about half of g t^2 below
  EXPECT_NEAR(p.velocity.y, -10, 0.2f);
}

}  // namespace
