#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "progression/CatalogueCodec.h"

class SaveGame;

/// How each weapon comes to the player, and the named goals that give the weapons nothing else
/// gives (the boss's, the hidden ones). A reached goal makes its weapon owned in the save, as a
/// weapon won on a level is; goals are checked after every won fight and when the save loads, so
/// a goal reached before it existed still pays. Lives for the whole run.
class WeaponUnlocks : public eng::Component {
  TB_COMPONENT(WeaponUnlocks)

 public:
  enum class Goal : int { campaignLevel = 0, hardcoreLevel = 1, dailyStreak = 2 };

  /// One named goal and the weapon it gives.
  struct Achievement {
    static constexpr const char* IDENTIFIER_KEY = "weapon";

    int weapon = 0;    ///< the weapon it gives
    std::string name;  ///< what the locked card says, e.g. "Beat the boss"
    Goal goal = Goal::campaignLevel;
    /// campaignLevel: the level to clear; hardcoreLevel: the (negative) hardcore level to clear;
    /// dailyStreak: the daily battles to win in a row.
    int target = 0;

    bool Reached(const SaveGame& save) const;
    void Reflect(eng::Fields& f);
  };

  /// The ways in a locked card names.
  enum class Source { none, start, level, achievement, box };

  std::vector<Achievement> achievements;
  std::string boxString = "Reward boxes";
  std::string levelString = "Win level ";
  std::string hardcoreLevelString = "Win hardcore level ";

  /// How a player gets the weapon: owned from the start, won on a level, a named goal, or a
  /// reward box (checked in that order); none when nothing gives it.
  Source SourceOf(int weapon) const;
  /// What the weapon's locked card says about getting it; empty for none.
  std::string HowToGet(int weapon) const;
  /// The goal that gives the weapon, or null.
  const Achievement* AchievementFor(int weapon) const;
  /// Makes the weapon of every reached goal owned and returns the ones that were new. Does not
  /// save.
  std::vector<int> GrantReached(SaveGame& save) const;
  /// The first level (normal levels before hardcore ones) whose win gives the weapon; 0: none.
  static int RewardLevel(int weapon);

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override { SetEnabled(false); }
};

TB_CATALOGUE_ROW(WeaponUnlocks::Achievement);
