#include "menus/Retry.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Services.h"
#include "engine/runtime/Engine.h"
#include "match/FightResult.h"
#include "match/FightSetup.h"
#include "match/GameControl.h"
#include "progression/CatalogueLookup.h"
#include "progression/LevelManager.h"
#include "progression/LevelMetadataManager.h"
#include "progression/WeaponManager.h"

TB_REGISTER_COMPONENT(Retry);

namespace {
constexpr const char* HOME_SCENE = "Home";
}

void Retry::LoadScene() {
  FightSetup* state = &eng::Service<FightSetup>::Get();
  GameOverPackage& package = eng::Service<FightResult>::Get().gameOverPackage;
  const int level = state->activeLevel;
  if (level < 0) {
    if (auto owned = RandomRow(eng::Service<WeaponManager>::Get().GetOwnedWeapons()))
      state->sides[0].weaponId = owned->identifier;
  } else if (level > 0) {
    // A fight just won for the first time is a repeated clear now.
    const auto metadata = eng::Service<LevelMetadataManager>::Get().GetMetadata(level);
    const int fraction = eng::Service<LevelManager>::Get().GetMoneyFraction(level);
    package.gold = metadata.goldReward / fraction;
    package.silver = metadata.silverReward / fraction;
  } else if (package.isDailyBattle) {
    // The menu decides whether the battle is open again: played straight again, a won daily
    // battle paid and counted its streak at every retry.
    package.sceneName = dailyBattleName;
  } else if (package.isQuickMatch && !GameControl::IsVersus(state->sides[0].controller, state->sides[1].controller)) {
    // Two people play the next fight of their session; against the computer the player may
    // want other picks.
    package.sceneName = quickMatchName;
  }
  // Opened without a fight behind it, the screen's retry leads home.
  eng::LoadScene(package.sceneName.empty() ? HOME_SCENE : package.sceneName);
}

void Retry::Reflect(eng::Fields& f) {
  f.State("quickMatchName", quickMatchName);
  f.State("dailyBattleName", dailyBattleName);
  f.Action("LoadScene", &Retry::LoadScene);
}
