#pragma once
#include "engine/core/Component.h"
#include "match/GameOverPackage.h"

/// What the fights ended with, alive for the whole run: the next fight's rewards and follow-up
/// (filled by the menus, completed when the fight ends, shown by the game-over screen) and the
/// score of a run of fights between two people.
class FightResult : public eng::Component {
  TB_COMPONENT(FightResult)
 public:
  GameOverPackage gameOverPackage;
  /// Wins of each player in the current run of fights between two people (until Home).
  int p1SessionWins = 0;
  int p2SessionWins = 0;

  void Awake() override;
  void Reflect(eng::Fields& f) override;
};
