#pragma once
#include <string>
#include <vector>

class GameControl;
class FightResult;
class FightSetup;

/// The end of a fight: time slows, the crates go, the loser tumbles free, the banner shows, and
/// then the rewards are granted, the result written for the game-over screen and the next scene
/// loaded.
class MatchEnd {
 public:
  explicit MatchEnd(GameControl& match) : match_(match) {}

  /// A fighter fell. A second death (both fell) only adds its flag: one banner, one reward,
  /// one scene change.
  void End(bool p1IsWinner);
  bool Over() const { return over; }

 private:
  void ClearCrates();
  void FreeTheLoser();
  void DisplayGameOverText();
  void LoadGameOverScene(const std::string& text);
  /// Returns the weapons the goals the win reached gave.
  std::vector<int> GrantRewards() const;
  void CountSessionWin(const FightSetup& setup, FightResult& result) const;

  GameControl& match_;
  bool over = false;
};
