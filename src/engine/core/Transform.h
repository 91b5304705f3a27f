#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

/// Position, rotation (degrees, counter-clockwise) and scale relative to the parent.
/// A negative horizontal scale mirrors everything below, bodies included.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject* Parent() const { return parent_; }
  /// Re-parents; with keepWorldPose the world position and rotation stay as they are.
  void SetParent(GameObject* parent, bool keepWorldPose = true);
  const std::vector<GameObject*>& Children() const { return children_; }

  Vec3 LocalPosition() const { return localPosition_; }
  float LocalRotation() const { return localRotation_; }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalPosition(Vec3 p);
  void SetLocalRotation(float degrees);
  void SetLocalScale(Vec3 s);

  /// World values. Rotation reads back in [0, 360).
  Vec3 Position() const;
  float Rotation() const;
  void SetPosition(Vec3 p);
  void SetRotation(float degrees);
  Vec3 LossyScale() const;
  /// True when an odd number of mirrorings lie on the way from the root to here.
  bool WorldMirrored() const { return mirroringKnown_ ? worldMirrored_ : WorkOutMirroring(); }
  Affine2 WorldMatrix() const;
  Affine2 LocalMatrix() const;

  Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }

  /// Set by code that moves this object or an ancestor; bodies teleport and then clear it.
  bool MovedByCode() const { return movedByCode_; }
  void ClearMovedByCode() { movedByCode_ = false; }
  /// Used by the physics to write a body's pose without counting as a move by code.
  void SetWorldPoseFromPhysics(Vec2 position, float degrees);

 private:
  friend class GameObject;
  friend class Scene;
  void MarkMovedByCode();
  void SetWorldPose(Vec2 position, float degrees);
  /// Forgets the cached world matrix here and below. A cached matrix implies a cached parent,
  /// so the walk stops at the first transform that has none.
  void InvalidateWorld();
  /// Works out the world values from the parent's, which are worked out first when needed.
  const Transform& World() const;
  /// Forgets the kept mirroring here and below, the same way: a scale or the parent changed.
  void ForgetMirroring();
  bool WorkOutMirroring() const;

  GameObject& owner_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  Vec3 localPosition_;
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  bool movedByCode_ = true;
  // World values kept until this transform or one above it changes: bodies, cameras and
  // parallax layers ask for them many times a frame, each time walking up to the root.
  mutable Affine2 world_;
  mutable float worldZ_ = 0;
  mutable float worldRotation_ = 0;
  mutable bool worldValid_ = false;
  // Kept apart from the matrix: the physics moves bodies every step, which only scales and
  // re-parenting change.
  mutable bool worldMirrored_ = false;
  mutable bool mirroringKnown_ = false;
};

}  // namespace eng
