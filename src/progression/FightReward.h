#pragma once
#include <vector>

/// What a won fight pays, as the match hands it over at the fight's end.
struct FightReward {
  int gold = 0;
  int silver = 0;
  int weapon = -1;  ///< catalogue id of the weapon awarded; negative: none
  int level = 0;    ///< the campaign level fought (hardcore levels negative); 0: none
  bool dailyBattle = false;

  /// Adds the currencies to the wallet, awards the weapon, raises the campaign progress, records
  /// a daily-battle win, gives the weapons of the goals now reached, ends the tutorial, and
  /// saves it all in one write. Returns the weapons the goals gave, for the game-over screen.
  std::vector<int> Grant() const;
};
