/*
 * Works out where a weapon comes from and grants the ones earned by achievements. SourceOf settles
 * on one source by fixed precedence, and HowToGet turns that into the player's hint. GrantReached
 * is separate: it checks every achievement against the save, whatever source SourceOf would name.
 */
#include "progression/WeaponUnlocks.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Services.h"
#include "engine/core/SingleInstance.h"
#include "progression/LevelManager.h"
#include "progression/LevelMetadataManager.h"
#include "progression/SaveGame.h"
#include "progression/WeaponManager.h"

TB_REGISTER_COMPONENT(WeaponUnlocks);

using Achievement = WeaponUnlocks::Achievement;

bool Achievement::Reached(const SaveGame& save) const {
  switch (goal) {
    case Goal::campaignLevel: return save.currentLevel >= target;
    // Hardcore progress runs downwards: with a target of -10, a save at -12 has reached it and one
    // at -8 has not. The test below 0 keeps a save at 0 from reaching a target of 0.
    case Goal::hardcoreLevel: return save.currentHardcoreLevel < 0 && save.currentHardcoreLevel <= target;
    case Goal::dailyStreak: return save.dailyBattleSave.streak >= target;
  }
  return false;
}

void Achievement::Reflect(eng::Fields& f) {
  f("weapon", weapon);
  f("name", name);
  f.Enum("goal", goal, {"campaignLevel", "hardcoreLevel", "dailyStreak"});
  f("target", target);
}

void WeaponUnlocks::Reflect(eng::Fields& f) {
  f("achievements", achievements);
  f("boxString", boxString);
  f("levelString", levelString);
  f("hardcoreLevelString", hardcoreLevelString);
}

void WeaponUnlocks::Awake() { eng::ClaimService(*this, true); }

const Achievement* WeaponUnlocks::AchievementFor(int weapon) const {
  // If several achievements name the same weapon, the first in the list is used.
  const auto found = std::ranges::find(achievements, weapon, &Achievement::weapon);
  return found != achievements.end() ? &*found : nullptr;
}

int WeaponUnlocks::RewardLevel(int weapon) {
  const LevelManager* levels = eng::Service<LevelManager>::Find();
  const LevelMetadataManager* metadata = eng::Service<LevelMetadataManager>::Find();
  // 0 stands for no reward level, so without either manager SourceOf goes on to the other sources.
  if (levels == nullptr || metadata == nullptr) return 0;
  // Only a level the campaign holds can be played.
  const auto playable = [levels](int id) {
    // Hardcore ids are matched by size: -5 counts as playable when the campaign holds level 5.
    return std::ranges::any_of(levels->levels, [id](const auto& level) { return level.id == std::abs(id); });
  };
  // Campaign levels are searched first, so a weapon rewarded in both modes reports its campaign
  // level.
  for (const auto& level : metadata->metadatas)
    if (level.weaponReward == weapon && level.identification >= 1 && playable(level.identification))
      return level.identification;
  for (const auto& level : metadata->hardcoreMetadatas)
    if (level.weaponReward == weapon && level.id < 0 && playable(level.id)) return level.id;
  return 0;
}

WeaponUnlocks::Source WeaponUnlocks::SourceOf(int weapon) const {
  if (weapon == SaveGame::STARTING_WEAPON) return Source::start;
  if (RewardLevel(weapon) != 0) return Source::level;
  if (AchievementFor(weapon) != nullptr) return Source::achievement;
  // The boxes draw every regular weapon up to legendary.
  const WeaponManager& catalogue = eng::Service<WeaponManager>::Get();
  // Searches allWeapons only, so a weapon found just among the hidden ones ends as none.
  const auto regular = std::ranges::find(catalogue.allWeapons, weapon, &WeaponManager::WeaponInfo::identifier);
  if (regular != catalogue.allWeapons.end() && regular->rarity >= WeaponManager::Rarity::common &&
      regular->rarity <= WeaponManager::Rarity::legendary)
    return Source::box;
  return Source::none;
}

std::string WeaponUnlocks::HowToGet(int weapon) const {
  switch (SourceOf(weapon)) {
    case Source::level: {
      const int level = RewardLevel(weapon);
      // The sign tells the modes apart, and the hint shows a hardcore level without its minus: -7
      // reads as 7.
      return level > 0 ? levelString + std::to_string(level) : hardcoreLevelString + std::to_string(-level);
    }
    // Not null here, because SourceOf returns achievement only after finding an entry.
    case Source::achievement: return AchievementFor(weapon)->name;
    case Source::box: return boxString;
    case Source::start:
    case Source::none: return "";
  }
  return "";
}

std::vector<int> WeaponUnlocks::GrantReached(SaveGame& save) const {
  std::vector<int> granted;
  for (const Achievement& achievement : achievements) {
    if (!achievement.Reached(save)) continue;
    WeaponSave& weapon = save.GetWeaponSave(achievement.weapon);
    // Skipping owned weapons keeps their upgrades from falling back to level 1. It also means a
    // second call, or a second achievement for the same weapon, grants nothing more.
    if (weapon.Owned()) continue;
    weapon.level = 1;
    granted.push_back(achievement.weapon);
  }
  // The new levels are only in memory here; saving them is left to the caller.
  return granted;
}
