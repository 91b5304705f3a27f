#pragma once
#include "ai/TacticClassifier.h"
#include "ai/TacticEffectiveness.h"

/// The decisions of the tactical AI, apart from the fighter it steers: which tactic to run,
/// and what it learns when one of the two fighters gets hurt.
class TacticalMind {
 public:
  /// What a decision asks of the buttons: keep them (a tactic runs them), lean towards, run away,
  /// or get the own fighter back on its feet.
  enum class Lean { keep, towards, away, getUp };

  struct Situation {
    FighterPose own;
    FighterPose opponent;
    bool opponentFrozenOrInvincible = false;
    bool inAttackRange = false;
    bool ownHurt = false;
  };

  /// Starts a match: nothing learnt, no tactic, the long win tables.
  void Begin(int minEffectiveness);
  /// One decision. While the own fighter lies on its side or head no tactic runs: a lean held
  /// there pins it down, so it gets up first.
  Lean Process(const Situation& situation);
  /// Leaning past the band around sideways (70 degrees with the default range), either way.
  bool Lying(const FighterPose& fighter) const;
  /// The current tactic while it still fits the opponent's posture, else a fresh weighted draw.
  Tactic CalculateBestTactic(const FighterPose& own, const FighterPose& opponent) const;

  TacticClassifier classifier;
  TacticEffectiveness effectiveness;
  Tactic tactic;
  bool longer = false;                  ///< the long win tables (Begin picks them)
  bool effectivenessDecreased = false;  ///< the blame for the own fighter's current hurt is taken
};
