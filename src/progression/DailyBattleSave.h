#pragma once
#include <cstdint>

/// The daily battle record: when the last one was won, the streak of wins, and the weapons and
/// enemy suit drawn for the next battle.
class DailyBattleSave {
 public:
  static constexpr const char* DAILY_BATTLE_TIME_KEY = "Dblt";
  static constexpr const char* DAILY_BATTLE_STREAK_KEY = "Dbs";
  static constexpr const char* NEXT_DAILY_BATTLE_WEAPON_KEY = "Dnbw";  // + "p1" or "p2"
  static constexpr const char* NEXT_DAILY_BATTLE_SUIT_KEY = "Dnbs";
  /// Hours after a win before the next battle opens, and after which the streak is lost.
  static constexpr int waitTimeHours = 18;
  static constexpr int resetTimeHours = 36;
  static constexpr int startingStreak = 0;

  std::int64_t lastTime = 0;  // tick count of the last win
  int streak = 0;             // daily wins in a row
  int p1NextWeapon = -1;      // catalogue ids drawn for the next battle; -1: none
  int p2NextWeapon = -1;
  int p2NextSuit = -1;

  /// Reads the five keys; the next battle's draws stand in for keys that are missing.
  void Load();
  /// Writes the five keys without flushing.
  void Save() const;
  /// Records a won daily battle in memory: streak, time and the next battle's draws.
  void Set();

 private:
  struct NextBattle {
    int p1Weapon;
    int p2Weapon;
    int p2Suit;
  };
  /// Fresh draws from the catalogues; -1 where a catalogue has nothing to draw.
  static NextBattle Draw();
  /// The time a win counts at: network time when a network is reachable, else the device clock
  /// but at least the end of the waiting time, so a clock set back cannot replay the battle.
  static std::int64_t WinTime(std::int64_t last);
};
