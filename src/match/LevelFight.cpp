/*
 * Translates a campaign level into player 2's side of the set-up and a scene name that exists.
 * SetUpEnemy writes only sides[1] and leaves player 1's choices alone; Arena changes no state.
 */
#include "match/LevelFight.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/runtime/Engine.h"
#include "match/FightSetup.h"

void LevelFight::SetUpEnemy(FightSetup& state, const LevelManager::Level& level) {
  state.sides[1].health = level.FightHealth();
  // The suit goes through the manager because the result can differ from the level's own id; the
  // weapon id is copied as it is.
  state.sides[1].suitId = eng::Service<LevelManager>::Get().GetSuitID(level.enemySuitID);
  state.sides[1].weaponId = level.enemyWeaponID;
  // A controller name that matches no kind becomes emptyController.
  state.sides[1].controller = ControllerKindNamed(LevelManager::Level::GetController(level.controllerType))
                                  .value_or(ControllerKind::emptyController);
  state.sides[1].aiReactionTime = level.reactionTime;
  state.sides[1].damageFactor = level.enemyAttackPercentage;
}

std::string LevelFight::Arena(const LevelManager::Level& level) {
  if (eng::SceneExists(level.sceneName)) return level.sceneName;
  eng::LogWarning("Level " + std::to_string(level.id) + ": no arena scene \"" + level.sceneName +
                  "\"; it is fought in " + DEFAULT_ARENA);
  return DEFAULT_ARENA;
}
