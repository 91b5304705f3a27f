#pragma once
#include "ai/BaseAIController.h"
#include "ai/TacticMoves.h"
#include "ai/TacticalMind.h"

/// The tactical computer opponent. Within attack range it reads both fighters' postures, draws a
/// move from the win tables weighted by what it has learnt in this match, and runs that move every
/// frame; out of range it closes in, and while the opponent is hurt or invincible it backs off.
class AdvancedAIController : public BaseAIController {
  TB_COMPONENT(AdvancedAIController)
 public:
  using TacticType = ::TacticType;

  float attackRange = 20;    ///< horizontal distance within which it fights by tactics, m
  int minEffectiveness = 1;  ///< starting and lowest learnt score of a move, score

  void Start() override;
  void Update() override;
  void Reflect(eng::Fields& f) override;

 protected:
  void Process() override;

 private:
  static FighterPose PoseOf(const Ninja& ninja);
  /// What the moves read of the own fighter this frame.
  TacticMoves::Context MoveContext(float ownX, float opponentX) const;
  bool InAttackRange(float ownX, float opponentX) const;
  bool OpponentHangsAloft() const;

  eng::Ref<Ninja> otherNinjaScript;
  TacticalMind mind;
  TacticMoves moves;
};
