/*
 * Steps the hit effects through engine ticks at 60 per second and checks their scale, sprite names
 * and lifetime. Each test spawns an effect on its own object with a sprite renderer, advances
 * frames, then looks at the scene. The shockwave and the cut remove themselves, so presence is
 * tested with a new lookup or an eng::Ref, not through the raw pointer from the spawn.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/CutAnimation.h"
#include "weapons/Shockwave.h"

namespace {

class HitEffectsTest : public test::EngineFixture {
 protected:
  template <class Effect>
  Effect* Spawn(int frames) {
    eng::GameObject* object = Create("Effect");
    object->AddComponent<eng::SpriteRenderer>();
    auto* effect = object->AddComponent<Effect>();
    // Textures go only to effects derived from Animator; for Shockwave the branch is discarded at
    // compile time and the count is ignored.
    if constexpr (std::is_base_of_v<eng::Animator, Effect>)
      for (int i = 0; i < frames; ++i) effect->textures.push_back({"cut/" + std::to_string(i)});
    return effect;
  }
};

TEST_F(HitEffectsTest, AShockwaveGrowsWithTheSquareOfTimeAndGoesAtItsEnd) {
  auto* wave = Spawn<Shockwave>(0);
  eng::GameObject* object = &wave->gameObject();
  Frames(15);  // 0.25 s
  // Half of the 0.5 s life, squared, is 0.25, so the scale is 0.01 + 7.49 * 0.25 = 1.8825.
  EXPECT_NEAR(object->transform().LocalScale().x, 0.01f + (7.5f - 0.01f) * 0.25f, 1e-3);
  Frames(14);
  ASSERT_NE(eng::FindObjectOfType<Shockwave>(), nullptr);
  Frames(1);  // 0.5 s: full size, removed in the same tick
  EXPECT_EQ(eng::FindObjectOfType<Shockwave>(), nullptr);
}

TEST_F(HitEffectsTest, ACutPlaysItsSixFramesOnceAndGoesWhenTheTimerReachesATenth) {
  eng::Ref<eng::SpriteRenderer> sprite = Spawn<CutAnimation>(6)->GetComponent<eng::SpriteRenderer>();
  std::vector<std::string> shown;
  while (sprite && shown.size() < 20) {
    std::string before = sprite->sprite.name;
    Frames(1);
    // On the tick that removes the object the Ref turns false, so the name read before that tick
    // is recorded instead.
    shown.push_back(sprite ? sprite->sprite.name : before);
  }
  ASSERT_GE(shown.size(), 6u);
  ASSERT_LE(shown.size(), 7u) << "one pass of 0.1 s";
  for (int i = 0; i < 6; ++i) EXPECT_EQ(shown[i], "cut/" + std::to_string(i));
}

TEST_F(HitEffectsTest, AnAnimatorLoopsForAsLongAsItLives) {
  auto* loop = Spawn<eng::Animator>(6);
  Frames(120);
  EXPECT_NE(eng::FindObjectOfType<eng::Animator>(), nullptr);
  EXPECT_EQ(loop->GetComponent<eng::SpriteRenderer>()->sprite.name.rfind("cut/", 0), 0u);
}

TEST_F(HitEffectsTest, FrozenTimeFreezesEveryEffect) {
  Spawn<Shockwave>(0);
  Spawn<CutAnimation>(6);
  eng::Time::SetTimeScale(0);
  Frames(120);
  EXPECT_NE(eng::FindObjectOfType<Shockwave>(), nullptr);
  EXPECT_NE(eng::FindObjectOfType<CutAnimation>(), nullptr);
  EXPECT_NEAR(eng::FindObjectOfType<Shockwave>()->transform().LocalScale().x, 0.01f, 1e-6);
}

TEST_F(HitEffectsTest, AlignPlacesTheCutInThePlayingPlane) {
  auto* cut = Spawn<CutAnimation>(6);
  cut->transform().SetPosition({0, 0, 4});
  cut->Align({2, 3}, 135);
  EXPECT_EQ(cut->transform().Position(), eng::Vec3(2, 3, 0));
  EXPECT_FLOAT_EQ(cut->transform().Rotation(), 135);
}

}  // namespace
