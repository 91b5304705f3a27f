#pragma once
#include <cmath>
#include <functional>
#include <string>

#include "EngineFixture.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "fighter/Ninja.h"
#include "match/FightResult.h"
#include "match/FightSetup.h"
#include "match/GameControl.h"
#include "progression/Wallet.h"
#include "weapons/WeaponData.h"

namespace test {

/// The real game: the Boot scene's singletons, then a fight in "Hills" with the controllers asked for.
class DuelFixture : public EngineFixture {
 protected:
  static constexpr int FPS = 60;

  void SetUp() override {
    EngineFixture::SetUp();
    engine->Boot();
    eng::Time::SetTargetFrameRate(FPS);
    Frames(1);  // the save data loads on its first frame
  }

  FightSetup& NextFight() { return eng::Service<FightSetup>::Get(); }
  FightResult& Result() { return eng::Service<FightResult>::Get(); }
  Wallet& Funds() { return eng::Service<Wallet>::Get(); }
  GameControl& Match() { return *eng::Service<GameControl>::Find(); }
  Ninja& P1() { return *Match().Fighter(0); }
  Ninja& P2() { return *Match().Fighter(1); }
  static WeaponData& Rig(const Ninja& fighter) { return *fighter.weaponData->GetComponent<WeaponData>(); }

  void StartFight(ControllerKind p1 = ControllerKind::emptyController,
                  ControllerKind p2 = ControllerKind::emptyController) {
    NextFight().sides[0].controller = p1;
    NextFight().sides[1].controller = p2;
    engine->LoadSceneNow("Hills");
  }
  /// Runs until "FIGHT!" has gone and time flows.
  void SkipCountdown() {
    for (int i = 0; i < 10 * FPS && eng::Find("Countdown"); ++i) Frames(1);
    Frames(1);
  }
  void Seconds(float seconds) { Frames(std::lround(seconds * FPS)); }
  /// Frames until the condition holds, at most maxSeconds of frames; false when it never did.
  bool RunUntil(const std::function<bool()>& done, float maxSeconds) {
    for (int i = 0; i < std::lround(maxSeconds * FPS); ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }
  void Press(const std::string& key) { engine->input().KeyEvent(key, true); }
  void Release(const std::string& key) { engine->input().KeyEvent(key, false); }
};

}  // namespace test
