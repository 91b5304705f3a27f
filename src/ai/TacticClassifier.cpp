/*
 * Sorts a pair of poses into a tactic seen from the target: who faces whom gives the type, then
 * the target's lean and height give the number within it.
 */
#include "ai/TacticClassifier.h"

#include <cmath>

// Projects the offset to the other fighter onto the direction the target looks. At rotation 0 and
// facing 1, another fighter 5 m to the right gives 5, so it is faced; one exactly at right angles
// gives 0 and is not.
bool TacticClassifier::IsFacing(const FighterPose& target, const FighterPose& other) {
  float t = target.rotation * eng::DEG_TO_RAD;
  eng::Vec2 ahead = eng::Vec2{std::cos(t), std::sin(t)} * target.facing;
  return ahead.Dot(other.position - target.position) > 0;
}

TacticType TacticClassifier::GetTacticType(const FighterPose& target, const FighterPose& other,
                                           float& rotationInverted) {
  bool targetFaces = IsFacing(target, other);
  // Multiplying the working angle by this sign gives its size when facing and the negative of its
  // size when turned away: -80 becomes 80 or -80.
  bool otherFaces = IsFacing(other, target);
  // A fighter that faces the other reads its lean as it is, one that faces away reads it mirrored.
  rotationInverted = targetFaces ? eng::Sign(target.workingAngle) : -eng::Sign(target.workingAngle);
  // Equal answers cover both face to face and back to back.
  if (targetFaces == otherFaces) return TacticType::attack;
  return targetFaces ? TacticType::chase : TacticType::escape;
}

int TacticClassifier::GetAttackTacticNumber(const FighterPose& fighter, float inverted) const {
  float p = fighter.workingAngle * inverted;
  if (p < FighterPose::SIDEWAYS - determineMoveRange) return 3;
  if (p > FighterPose::SIDEWAYS + determineMoveRange) return 2;
  return fighter.position.y >= determineOffGround ? 1 : 0;
}

int TacticClassifier::GetEscapeTacticNumber(const FighterPose& fighter, float inverted) const {
  float p = fighter.workingAngle * inverted;
  if (p > FighterPose::SIDEWAYS + determineMoveRange) return 2;
  float height = p < FighterPose::SIDEWAYS - determineMoveRange ? determineOffGround : determineOffGround2;
  // The height limit depends on the lean, and a fighter exactly at it counts as low here, whereas
  // the attack numbers count it as high.
  return fighter.position.y > height ? 1 : 0;
}

Tactic TacticClassifier::GetTactic(const FighterPose& target, const FighterPose& other) const {
  float inverted = 1;
  TacticType type = GetTacticType(target, other, inverted);
  int number =
      type == TacticType::escape ? GetEscapeTacticNumber(target, inverted) : GetAttackTacticNumber(target, inverted);
  return Tactic{number >= 0 && number <= 3, type, number};
}
