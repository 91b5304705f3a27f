#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
class GameObject;
}  // namespace eng
class Ninja;
class Weapon;
class WeaponPerk;

/// A fighter's weapon rig: its pieces, its perks and its hit sound. Switches the pieces off and
/// on, shows their hurt images, hides them and lets them pass through a fighter.
class WeaponData : public eng::Component {
  TB_COMPONENT(WeaponData)
 public:
  eng::Ref<eng::GameObject> ninja;
  std::vector<eng::Ref<Weapon>> weaponScripts;
  std::vector<eng::Ref<WeaponPerk>> weaponPerks;
  eng::Ref<eng::AudioSource> hitSound;

  /// Any piece touching a wall.
  bool WeaponTouchingWall() const;
  void DisableNextFrame();
  void EnableWeapons();
  void ChangeToHurt1();
  void ChangeToHurt2();
  /// The pieces stop (or resume) colliding with that fighter's body collider.
  void DisableCollision(const Ninja& other);
  void EnableCollision(const Ninja& other);
  /// Every collider of every piece off (or on).
  void DisableCollision();
  void EnableCollision();
  void HideWeapons();
  void ShowWeapons();
  void PausePerks(bool playing);

  void Start() override;
  void Reflect(eng::Fields& f) override;

 private:
  void IgnoreFighter(const Ninja& other, bool ignore);
  void SetPiecesCollide(bool enabled);
  void SetPiecesShown(bool shown);
};
