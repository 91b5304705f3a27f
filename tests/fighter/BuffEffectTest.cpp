/*
 * Checks the timed effects that take a fighter's damage, defence and speed records away again. The
 * tests mostly grant a record, bind an effect to it by id with Init, and run the clock past the
 * effect's time. The lists are read through the scene dump as strings of ids, so order and
 * leftovers both show.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/runtime/SceneDump.h"
#include "fighter/AttackRemover.h"
#include "fighter/RemoveDefence.h"
#include "fighter/RemoveSpeed.h"
#include "match/DuelFixture.h"

namespace {

class BuffEffectTest : public test::DuelFixture {
 protected:
  void SetUp() override {
    DuelFixture::SetUp();
    StartFight();
    SkipCountdown();
  }
  /// The ids of the records in one of a fighter's lists, in list order.
  static std::string Ids(const Ninja& ninja, const std::string& list) {
    // The dump gives the lists as plain data: records s and then J read as "sJ". An object without
    // a Ninja component gives "?", which cannot pass for an empty list.
    const auto dump = eng::DumpObject(ninja.gameObject());
    for (const auto& component : dump["components"])
      if (component["type"] == "Ninja") {
        std::string ids;
        for (const auto& record : component["fields"][list]) ids += record["id"].get<std::string>();
        return ids;
      }
    return "?";
  }
  template <class Effect>
  Effect& NewEffect(const std::string& name) {
    return *Create(name)->AddComponent<Effect>();
  }
};

// One row per record list. The id, the granted record and the bound effect must agree within a
// row, or the record outlives its effect.
struct Kind {
  const char* list;
  char16_t id;
  std::function<void(Ninja&)> grant;
  std::function<BuffEffect&(eng::GameObject&, Ninja&)> attach;
};

TEST_F(BuffEffectTest, EachEffectRidesOnItsFighterAndTakesItsRecordAwayAfterItsTime) {
  const Kind kinds[] = {
      {"damageMultipliers", u'a', [](Ninja& n) { n.AddDamageMultiplier(DamageMultiplier(2, u'a')); },
       [](eng::GameObject& o, Ninja& n) -> BuffEffect& {
         auto* e = o.AddComponent<AttackRemover>();
         e->Init(u'a', n);
         return *e;
       }},
      {"defenceMultipliers", u'd', [](Ninja& n) { n.AddDefenceMultiplier(DefenceMultiplier(2, u'd')); },
       [](eng::GameObject& o, Ninja& n) -> BuffEffect& {
         auto* e = o.AddComponent<RemoveDefence>();
         e->Init(u'd', n);
         return *e;
       }},
      {"speedMultipliers", u's', [](Ninja& n) { n.AddSpeedMultiplier(SpeedMultiplier(1.25f, u's')); },
       [](eng::GameObject& o, Ninja& n) -> BuffEffect& {
         auto* e = o.AddComponent<RemoveSpeed>();
         e->Init(u's', n);
         return *e;
       }},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.list);
    const std::string before = Ids(P1(), kind.list);
    kind.grant(P1());
    eng::GameObject* effect = Create("Effect");
    // Starting far from the fighter gives the position checks below their meaning: Init has to
    // move the effect onto its new parent.
    effect->transform().SetPosition({3, 40, 0});
    kind.attach(*effect, P1());
    EXPECT_EQ(effect->transform().Parent(), &P1().gameObject());
    EXPECT_NEAR(effect->transform().Position().x, P1().transform().Position().x, 1e-4);
    EXPECT_NEAR(effect->transform().Position().y, P1().transform().Position().y, 1e-4);
    // 7.45 s, just short of the default 7.5; the further 0.1 s below brings it to 7.55.
    Seconds(7.5f - 0.05f);
    EXPECT_EQ(Ids(P1(), kind.list), before + std::string(1, static_cast<char>(kind.id)));
    ASSERT_NE(P1().gameObject().FindChild("Effect"), nullptr);
    Seconds(0.1f);
    EXPECT_EQ(Ids(P1(), kind.list), before);
    EXPECT_EQ(P1().gameObject().FindChild("Effect"), nullptr);
  }
}

TEST_F(BuffEffectTest, TheTimeRunsOnGameTimeFromTheFirstFrameThroughHitsAndStuns) {
  P1().AddDamageMultiplier(DamageMultiplier(2, u'a'));
  NewEffect<AttackRemover>("Effect").Init(u'a', P1());
  Frames(1);  // the effect's first frame: the clock starts
  Seconds(1);
  P1().TakeDamage(5);
  Seconds(2);
  P1().Stun(1);
  eng::Time::SetTimeScale(0.5f);
  Seconds(2);  // one second of game time
  eng::Time::SetTimeScale(1);
  // So far 1 + 2 + 1 s of game time have passed, the half-speed stretch counting half; 3.45 more
  // makes 7.45, and the next 0.1 crosses 7.5.
  Seconds(3.5f - 0.05f);
  EXPECT_NE(Ids(P1(), "damageMultipliers").find('a'), std::string::npos) << "7.45 s of game time";
  Seconds(0.1f);
  EXPECT_EQ(Ids(P1(), "damageMultipliers").find('a'), std::string::npos);
}

TEST_F(BuffEffectTest, ASpeedEffectBoundWithoutTheFighterStaysPutAndLeavesOtherSpeedRecords) {
  const float top = P1().originalTopSpeed;
  P1().AddSpeedMultiplier(SpeedMultiplier(1.25f, u's'));
  P1().AddSpeedMultiplier(SpeedMultiplier(2, u'J'));
  eng::GameObject* holder = Create("WeaponStandIn");
  holder->transform().SetPosition({-3, 7, 0});
  auto& jolt = *Create("Lightning", holder)->AddComponent<RemoveSpeed>();
  jolt.time = 1;
  // With false as the last argument the effect keeps its parent and place instead of moving under
  // the fighter.
  jolt.Init(u'J', P1(), false);
  EXPECT_EQ(jolt.transform().Parent(), holder);
  EXPECT_NEAR(jolt.transform().Position().x, -3, 1e-4);
  Seconds(1.1f);
  // J's factor 2 is gone and s remains, so the top speed is down from 2.5 to 1.25 times the
  // original.
  EXPECT_EQ(Ids(P1(), "speedMultipliers"), "s");
  EXPECT_NEAR(P1().TopSpeed(), top * 1.25f, 1e-3);
}

TEST_F(BuffEffectTest, AnEffectWhoseFighterIsGoneOnlyRemovesItself) {
  eng::GameObject* stray = Create("Stray");
  auto& effect = *stray->AddComponent<RemoveDefence>();
  effect.time = 0.5f;
  effect.Init(u'd', P2());
  stray->transform().SetParent(nullptr, true);  // not destroyed with the fighter
  // The fighter goes before the 0.5 s are up, so the effect finds no one to take a record from.
  eng::Destroy(&P2().gameObject());
  Seconds(1);
  EXPECT_EQ(eng::Find("Stray"), nullptr);
}

}  // namespace
