#pragma once
#include <string>

#include "progression/LevelManager.h"

class FightSetup;

/// How a campaign level becomes a fight: the enemy's side of the fight set-up and the arena, the
/// same for the briefing and for the simulator.
class LevelFight {
 public:
  /// The scene a level falls back to when its own arena does not exist.
  static constexpr const char* DEFAULT_ARENA = "Hills";

  /// Player 2 from the level: health, suit (never the one the player wears), weapon, controller,
  /// reaction time and attack.
  static void SetUpEnemy(FightSetup& state, const LevelManager::Level& level);
  /// The level's arena scene, or DEFAULT_ARENA with a message when that scene does not exist.
  static std::string Arena(const LevelManager::Level& level);
};
