#pragma once
#include "ai/Tactic.h"
#include "engine/core/Math.h"

/// Where a fighter is and how it leans, as the tactical AI reads it.
struct FighterPose {
  /// The lean of a fighter lying on its side, degrees.
  static constexpr float SIDEWAYS = 90;

  eng::Vec2 position;      ///< m
  float rotation = 0;      ///< degrees in [0, 360), counter-clockwise
  float workingAngle = 0;  ///< clockwise lean in [-180, 180), degrees: upright 0, tipped right positive
  float facing = 1;        ///< sign of the fighter's horizontal scale: +1 drawn facing right, -1 mirrored
};

/// Reads the posture of one fighter against the other: its tactic type and posture number.
class TacticClassifier {
 public:
  /// Half-width in degrees of the band around lying sideways (90) that separates posture numbers.
  float determineMoveRange = 20;
  /// Height (world y, m) from which a fighter counts as off the ground.
  float determineOffGround = 3.85f;
  /// The same height, m, for the escape number of a fighter leaning within the band around
  /// sideways (70 to 110 degrees with the default range).
  float determineOffGround2 = 4.5f;

  /// The target faces the other when the other lies ahead along the way it is drawn facing: its
  /// rotated x axis, turned round while the fighter is mirrored.
  static bool IsFacing(const FighterPose& target, const FighterPose& other);
  /// The target's tactic type; rotationInverted gets the sign factor of its posture numbers.
  static TacticType GetTacticType(const FighterPose& target, const FighterPose& other, float& rotationInverted);
  /// Posture number 0 to 3 of a fighter of type attack or chase.
  int GetAttackTacticNumber(const FighterPose& fighter, float inverted) const;
  /// Posture number 0 to 2 of a fighter of type escape.
  int GetEscapeTacticNumber(const FighterPose& fighter, float inverted) const;
  /// The target's type with its posture number for that type.
  Tactic GetTactic(const FighterPose& target, const FighterPose& other) const;
};
