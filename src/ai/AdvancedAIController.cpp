/*
 * Turns the choices of the tactical mind into held buttons. The base class calls Process when a
 * decision is due; it describes both fighters to the mind, which keeps the chosen tactic and may
 * ask for a lean. Update then runs that tactic every frame, writing the button state the base
 * class reports as pressed.
 */
#include "ai/AdvancedAIController.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "fighter/Ninja.h"
#include "fighter/TutorialNinja.h"

TB_REGISTER_COMPONENT(AdvancedAIController);

void AdvancedAIController::Start() {
  BaseAIController::Start();
  // The opponent may not exist yet at this point; Process looks it up again while the reference is
  // empty.
  if (ninjaScript && ninjaScript->otherNinja) otherNinjaScript = ninjaScript->otherNinja->GetComponent<Ninja>();
  mind.Begin(minEffectiveness);
}

void AdvancedAIController::Update() {
  // Runs first because it may call Process, so a tactic drawn in this frame is also executed in
  // it.
  BaseAIController::Update();
  float ownX = 0, opponentX = 0;
  if (OpponentHangsAloft()) {
    // Overrides a decision made earlier in the same frame, and returning here keeps a tactic's
    // move from replacing the jump.
    state = State::jump;
    return;
  }
  if (!mind.tactic.isValid || !Positions(ownX, opponentX)) return;
  moves.ExecuteMove(mind.tactic, MoveContext(ownX, opponentX), state);
}

// The training dummy hangs over the player's weapon until a jump reaches it; the moves, made for
// fighters on the ground, would wait beneath it for ever.
bool AdvancedAIController::OpponentHangsAloft() const {
  const auto* dummy = dynamic_cast<const TutorialNinja*>(otherNinjaScript.Get());
  return dummy && dummy->InAir() && dummy->Health() > 0;
}

TacticMoves::Context AdvancedAIController::MoveContext(float ownX, float opponentX) const {
  return {ninjaScript->TouchingGround(), eng::Time::DeltaTime(),
          Ninja::ConvertToWorkingAngle(ninjaScript->transform().Rotation()), ownX, opponentX};
}

void AdvancedAIController::Process() {
  float ownX = 0, opponentX = 0;
  // Positions also proves that otherNinja is set, which the lookup below relies on.
  if (!Positions(ownX, opponentX)) return;
  // The opponent is read once; a fighter switch that removes it hands over to the replacement.
  if (!otherNinjaScript) otherNinjaScript = ninjaScript->otherNinja->GetComponent<Ninja>();
  if (!otherNinjaScript) return;
  TacticalMind::Situation situation{PoseOf(*ninjaScript), PoseOf(*otherNinjaScript),
                                    otherNinjaScript->FrozenOrInvincible(), InAttackRange(ownX, opponentX),
                                    ninjaScript->Frozen()};
  switch (mind.Process(situation)) {
    // The buttons stay as they were, until Update runs the current tactic if it is valid.
    case TacticalMind::Lean::keep: break;
    case TacticalMind::Lean::towards: state = LeanTowards(ownX, opponentX); break;
    case TacticalMind::Lean::away: state = LeanAway(ownX, opponentX); break;
    case TacticalMind::Lean::getUp: TacticMoves::GetUp(MoveContext(ownX, opponentX), state); break;
  }
}

FighterPose AdvancedAIController::PoseOf(const Ninja& ninja) {
  const eng::Transform& t = ninja.transform();
  // Facing comes from the sign of the horizontal scale, so a fighter mirrored with scale -1 faces
  // -1. Both the raw rotation and the working angle are kept, since the classifier uses the first
  // for direction and the second for lean.
  return {t.Position().XY(), t.Rotation(), Ninja::ConvertToWorkingAngle(t.Rotation()), eng::Sign(t.LocalScale().x)};
}

bool AdvancedAIController::InAttackRange(float ownX, float opponentX) const {
  // Height plays no part and the limit itself counts: with a range of 20, fighters at x 5 and 25
  // are in range.
  return attackRange >= std::fabs(ownX - opponentX);
}

void AdvancedAIController::Reflect(eng::Fields& f) {
  BaseAIController::Reflect(f);
  f("attackRange", attackRange).Unit("m").AtLeast(0);
  f("shortJumpTime", moves.shortJumpTime).Unit("s").AtLeast(0);
  f("longJumpTime", moves.longJumpTime).Unit("s").AtLeast(0);
  f.State("determineMoveRange", mind.classifier.determineMoveRange);
  f.State("determineOffGround", mind.classifier.determineOffGround);
  f.State("determineOffGround2", mind.classifier.determineOffGround2);
  f("minEffectiveness", minEffectiveness).Unit("score").AtLeast(0);
  f.State("otherNinjaScript", otherNinjaScript);
  f.State("longer", mind.longer);
  f.State("effectivenessDecreased", mind.effectivenessDecreased);
  f.State("jumpTimer", moves.jumpTimer);
  std::vector<std::vector<int>> effectiveness;
  // The rows follow the numeric order of TacticType, so a row's index in the dump is the type's
  // value.
  for (TacticType type : {TacticType::attack, TacticType::escape, TacticType::chase}) {
    auto scores = mind.effectiveness.Of(type);
    effectiveness.emplace_back(scores.begin(), scores.end());
  }
  f.StateValue("tacticEffectiveness", effectiveness);
  f.State("tactic", mind.tactic);
}
