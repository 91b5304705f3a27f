#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
}
class Ninja;

/// What a fighter asks of the weapon rig that hangs from it. The weapons implement it, so the
/// fighter never depends on them; `WeaponData` is the rig of every fighter.
class WeaponRig : public eng::Component {
 public:
  static constexpr const char* StaticTypeName = "WeaponRig";

  /// Moves the rig's pieces under the fighter's object; they keep their world poses.
  virtual void AttachPiecesTo(eng::GameObject& fighter) = 0;
  /// Any piece touching a wall.
  virtual bool WeaponTouchingWall() const = 0;
  /// Each piece switches itself off at its next frame tick.
  virtual void DisableNextFrame() = 0;
  /// Each piece back on.
  virtual void EnableWeapons() = 0;
  /// The pieces show their first or second hurt image.
  virtual void ChangeToHurt1() = 0;
  virtual void ChangeToHurt2() = 0;
  virtual void HideWeapons() = 0;
  virtual void ShowWeapons() = 0;
  /// The pieces stop (or resume) colliding with that fighter's body collider.
  virtual void DisableCollision(const Ninja& other) = 0;
  virtual void EnableCollision(const Ninja& other) = 0;
  /// Every collider of every piece off (or on).
  virtual void DisableCollision() = 0;
  virtual void EnableCollision() = 0;
  /// Switches the perks' own work off (false) or on.
  virtual void PausePerks(bool playing) = 0;
  /// Removes every perk of the rig (its fighter has died).
  virtual void RemovePerks() = 0;
};
