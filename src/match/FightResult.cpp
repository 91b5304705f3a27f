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

void FightResult::Reflect(eng::Fields& f) {
  f.State("gameOverPackage", gameOverPackage);
  f.State("p1SessionWins", p1SessionWins);
  f.State("p2SessionWins", p2SessionWins);
}
