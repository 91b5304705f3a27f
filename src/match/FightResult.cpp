#include "match/FightResult.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SingleInstance.h"
#include "engine/runtime/Engine.h"
#include "match/BackKey.h"

TB_REGISTER_COMPONENT(FightResult);

void FightResult::Awake() {
  if (!eng::ClaimService(*this, true)) return;
  // Going home ends a run of fights between two people.
  eng::Engine::Current().sceneLoaded.Connect(*this, [this] {
    if (eng::ActiveSceneName() == eng::Service<BackKey>::Get().backScene) p1SessionWins = p2SessionWins = 0;
  });
}

// Written by the game; a replay sets them back, so that its game-over shows what the fight's did.
void FightResult::Reflect(eng::Fields& f) {
  f("gameOverPackage", gameOverPackage);
  f("p1SessionWins", p1SessionWins).AtLeast(0);
  f("p2SessionWins", p2SessionWins).AtLeast(0);
}
