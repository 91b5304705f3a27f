/*
 * Keeps a tree of local poses and derives world values on demand, with the matrix, depth and
 * rotation cached under one flag and the mirroring under another. The public setters store local
 * values, drop the caches that depend on them here and below, and mark the subtree as moved by
 * code. The physics path shares SetWorldPose but skips that mark.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace eng {

void Transform::MarkMovedByCode() {
  movedByCode_ = true;
  // No early stop when the flag is already set: a child may have cleared its own flag while this
  // one kept it.
  for (auto* child : children_) child->transform().MarkMovedByCode();
}

void Transform::InvalidateWorld() {
  if (!worldValid_) return;
  worldValid_ = false;
  for (auto* child : children_) child->transform().InvalidateWorld();
}

void Transform::ForgetMirroring() {
  if (!mirroringKnown_) return;
  mirroringKnown_ = false;
  for (auto* child : children_) child->transform().ForgetMirroring();
}

void Transform::SetParent(GameObject* parent, bool keepWorldPose) {
  if (parent == parent_) return;
  for (GameObject* p = parent; p; p = p->transform().parent_)
    if (p == &owner_) return;  // would make a loop
  // Read the world values first; they depend on the old parent.
  Vec3 position = Position();
  float rotation = Rotation();
  Vec3 lossy = LossyScale();
  bool mirrored = WorldMirrored();
  if (parent_) std::erase(parent_->transform().children_, &owner_);
  parent_ = parent;
  InvalidateWorld();
  if (parent_) parent_->transform().children_.push_back(&owner_);
  if (keepWorldPose) {
    SetWorldPose(position.XY(), rotation);
    localPosition_.z = position.z;
    // Keep the on-screen size and mirroring, as far as a scale can express it.
    Vec3 parentScale = parent_ ? parent_->transform().LossyScale() : Vec3(1, 1, 1);
    auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
    // Sizes only for x; its sign follows below. With positive y scales, a world x of -2 under an
    // unmirrored parent of x 4 gives 0.5, then -0.5.
    localScale_ = {safeDiv(std::fabs(lossy.x), std::fabs(parentScale.x)), safeDiv(lossy.y, parentScale.y), lossy.z};
    bool parentMirrored = parent_ && parent_->transform().WorldMirrored();
    if (mirrored != parentMirrored) localScale_.x = -localScale_.x;
  }
  InvalidateWorld();
  // WorldMirrored() above cached its answer under the old parent and scale.
  ForgetMirroring();
  MarkMovedByCode();
  owner_.UpdateActiveInHierarchy();
  owner_.RefreshActivation(true);
}

void Transform::SetLocalPosition(Vec3 p) {
  if (p == localPosition_) return;
  localPosition_ = p;
  InvalidateWorld();
  MarkMovedByCode();
}

void Transform::SetLocalRotation(float degrees) {
  // Wrapped before comparing, so 370 counts as no change from 10.
  degrees = WrapDegrees(degrees);
  if (degrees == localRotation_) return;
  localRotation_ = degrees;
  InvalidateWorld();
  MarkMovedByCode();
}

void Transform::SetLocalScale(Vec3 s) {
  if (s == localScale_) return;
  localScale_ = s;
  InvalidateWorld();
  ForgetMirroring();
  MarkMovedByCode();
}

Affine2 Transform::LocalMatrix() const {
  return Affine2::FromTRS(localPosition_.XY(), localRotation_, {localScale_.x, localScale_.y});
}

const Transform& Transform::World() const {
  if (worldValid_) return *this;
  const Affine2 local = LocalMatrix();
  if (!parent_) {
    world_ = local;
    worldZ_ = localPosition_.z;
    worldRotation_ = localRotation_;
  } else {
    const Transform& p = parent_->transform().World();
    world_ = p.world_ * local;
    worldZ_ = p.worldZ_ + localPosition_.z;
    // A mirrored parent reverses the child's turn: parent 30 and local 10 give 20, not 40.
    worldRotation_ = WrapDegrees(p.worldRotation_ + (p.WorldMirrored() ? -localRotation_ : localRotation_));
  }
  worldValid_ = true;
  return *this;
}

Affine2 Transform::WorldMatrix() const { return World().world_; }

Vec3 Transform::Position() const {
  if (!parent_) return localPosition_;
  Vec2 p = parent_->transform().WorldMatrix().Apply(localPosition_.XY());
  return {p.x, p.y, World().worldZ_};
}

bool Transform::WorkOutMirroring() const {
  // Negative x and y together are a half turn, not a mirroring. Below, a mirrored parent and a
  // mirrored child cancel out.
  const bool own = localScale_.x * localScale_.y < 0;
  worldMirrored_ = parent_ ? own != parent_->transform().WorldMirrored() : own;
  mirroringKnown_ = true;
  return worldMirrored_;
}

float Transform::Rotation() const { return parent_ ? World().worldRotation_ : localRotation_; }

// Multiplies axis by axis up to the root, uncached, and ignores rotation.
Vec3 Transform::LossyScale() const {
  if (!parent_) return localScale_;
  Vec3 p = parent_->transform().LossyScale();
  return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

void Transform::SetWorldPose(Vec2 position, float degrees) {
  InvalidateWorld();
  if (!parent_) {
    localPosition_ = {position.x, position.y, localPosition_.z};
    localRotation_ = WrapDegrees(degrees);
    return;
  }
  const Transform& p = parent_->transform();
  Vec2 local = p.WorldMatrix().Inverse().Apply(position);
  localPosition_ = {local.x, local.y, localPosition_.z};
  float relative = degrees - p.Rotation();
  // Undoes the sum in World(): for a world angle of 20 under a mirrored parent at 30, relative is
  // -10 and the local angle 10.
  localRotation_ = WrapDegrees(p.WorldMirrored() ? -relative : relative);
}

void Transform::SetPosition(Vec3 p) {
  Vec3 current = Position();
  if (p == current) return;
  SetWorldPose(p.XY(), Rotation());
  // Depth adds up along the chain unscaled, so the world difference applies directly: local 1,
  // world 3, target 5 gives local 3.
  localPosition_.z += p.z - current.z;
  MarkMovedByCode();
}

// Has no early return, so setting the same angle still marks the subtree as moved.
void Transform::SetRotation(float degrees) {
  SetWorldPose(Position().XY(), degrees);
  MarkMovedByCode();
}

void Transform::SetWorldPoseFromPhysics(Vec2 position, float degrees) { SetWorldPose(position, degrees); }

}  // namespace eng
