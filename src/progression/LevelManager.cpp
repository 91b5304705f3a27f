/*
 * Answers what a campaign fight looks like and how its rewards are divided, from tables filled
 * through Reflect. Start repairs the reward divisor once the data is in, and the lookups then
 * return copies, so a caller may change a Level without touching the table. The suit and reward
 * questions also depend on the live Wallet and SaveGame, so their answers can change during a run.
 */
#include "progression/LevelManager.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "progression/LevelId.h"
#include "progression/SaveGame.h"
#include "progression/Wallet.h"

TB_REGISTER_COMPONENT(LevelManager);

using Level = LevelManager::Level;
using HardcoreLevel = LevelManager::HardcoreLevel;

namespace {

// These stand in the order of the ControllerType values, 0 to 3; keep the two in step.
constexpr std::initializer_list<const char*> CONTROLLER_TYPE_NAMES = {"baseController", "basicController",
                                                                      "advancedController", "none"};

}  // namespace

const char* Level::GetController(ControllerType type) {
  switch (type) {
    case ControllerType::baseController: return "BaseAIController";
    case ControllerType::basicController: return "BasicAIController";
    case ControllerType::advancedController: return "AdvancedAIController";
    default: return "EmptyController";
  }
}

// The "id" key must stay the same as IDENTIFIER_KEY, which the catalogue reader checks in each
// row.
void Level::Reflect(eng::Fields& f) {
  f("id", id);
  f("sceneName", sceneName);
  f("enemyHealth", enemyHealth);
  f("enemyAttackPercentage", enemyAttackPercentage);
  f("enemySuitID", enemySuitID);
  f("enemyWeaponID", enemyWeaponID);
  f.Enum("controllerType", controllerType, CONTROLLER_TYPE_NAMES);
  f("reactionTime", reactionTime);
  f("upgradeHealthMultiplier", upgradeHealthMultiplier);
}

// Attack, reaction time and controller type are constants of the struct, so data cannot set them
// for a single hardcore level.
void HardcoreLevel::Reflect(eng::Fields& f) {
  f("id", id);
  f("enemyHealth", enemyHealth);
  f("upgradeHealthMultiplier", upgradeHealthMultiplier);
}

void LevelManager::Reflect(eng::Fields& f) {
  f("levels", levels);
  f("hardcoreLevels", hardcoreLevels);
  f("suitID1", suitID1);
  f("suitID2", suitID2);
  f("repeatClearFraction", repeatClearFraction);
}

void LevelManager::Awake() { eng::ClaimService(*this, true); }

// The fraction divides rewards: a value below 1 would divide by zero or pay more than the reward.
void LevelManager::Start() {
  SetEnabled(false);
  if (repeatClearFraction >= 1) return;
  eng::LogError("LevelManager: repeatClearFraction " + std::to_string(repeatClearFraction) +
                " is below 1; repeated clears pay the whole reward");
  repeatClearFraction = 1;
}

// Id -3 first finds level 3, then takes health from hardcore entry -3 and the fixed hardcore
// attack, reaction time and controller; arena, suit and weapon stay those of level 3. Without that
// hardcore entry the normal level comes back unchanged, with its positive id.
Level LevelManager::GetLevelFromID(int id) const {
  if (levels.empty()) {
    eng::LogError("LevelManager: there are no levels; level " + std::to_string(id) + " is a default fight");
    return Level{};
  }
  const auto found = std::ranges::find(levels, LevelId::Normal(id), &Level::id);
  Level level = found != levels.end() ? *found : levels.front();
  if (id >= 0) return level;
  const auto hardcore = std::ranges::find(hardcoreLevels, id, &HardcoreLevel::id);
  if (hardcore == hardcoreLevels.end()) return level;
  level.id = id;
  level.enemyAttackPercentage = HardcoreLevel::enemyAttackPercentage;
  level.reactionTime = HardcoreLevel::reactionTime;
  level.controllerType = HardcoreLevel::controllerType;
  level.enemyHealth = hardcore->enemyHealth;
  level.upgradeHealthMultiplier = hardcore->upgradeHealthMultiplier;
  return level;
}

// With the default pair 0 and 1, an enemy in suit 0 facing a player in suit 0 gets 1, and both in
// suit 5 gives 0. The two ids must differ for this to work.
int LevelManager::GetSuitID(int enemySuitID) const {
  const int playerSuit = eng::Service<Wallet>::Get().equippedSuitID;
  if (enemySuitID != playerSuit) return enemySuitID;
  return enemySuitID == suitID1 ? suitID2 : suitID1;
}

// With currentLevel 7, level 7 gives the repeat divisor, while level 8 and level -3 give 1.
// FightReward::Grant raises currentLevel, so ask before granting, or a first clear counts as a
// repeat.
int LevelManager::GetMoneyFraction(int levelID) const {
  const int cleared = eng::Service<SaveGame>::Get().currentLevel;
  if (levelID > cleared || levelID < 1) return 1;
  // Keeps the divisor usable even if this is called before Start has corrected the field.
  return std::max(repeatClearFraction, 1);
}
