#include "match/LevelFight.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/runtime/Engine.h"
#include "match/GameState.h"

void LevelFight::SetUpEnemy(GameState& state, const LevelManager::Level& level) {
  state.p2Health = level.FightHealth();
  state.p2SuitId = eng::Service<LevelManager>::Get().GetSuitID(level.enemySuitID);
  state.p2WeaponId = level.enemyWeaponID;
  state.p2Controller = ControllerKindNamed(LevelManager::Level::GetController(level.controllerType))
                           .value_or(ControllerKind::emptyController);
  state.p2AIReactionTime = level.reactionTime;
  state.p2AttackPercentage = level.enemyAttackPercentage;
}

std::string LevelFight::Arena(const LevelManager::Level& level) {
  if (eng::SceneExists(level.sceneName)) return level.sceneName;
  eng::LogWarning("Level " + std::to_string(level.id) + ": no arena scene \"" + level.sceneName +
                  "\"; it is fought in " + DEFAULT_ARENA);
  return DEFAULT_ARENA;
}
