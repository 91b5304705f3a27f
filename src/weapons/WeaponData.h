#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "fighter/WeaponRig.h"

namespace eng {
class AudioSource;
class GameObject;
}  // namespace eng
class Ninja;
class Weapon;
class WeaponPerk;

/// A fighter's weapon rig: its pieces, its perks and its hit sound. Switches the pieces off and
/// on, shows their hurt images, hides them and lets them pass through a fighter.
class WeaponData : public WeaponRig {
  TB_COMPONENT(WeaponData)
 public:
  eng::Ref<eng::GameObject> ninja;  ///< the fighter, set at spawn
  std::vector<eng::Ref<Weapon>> weaponScripts;
  std::vector<eng::Ref<WeaponPerk>> weaponPerks;
  eng::Ref<eng::AudioSource> hitSound;  ///< empty: the audio source on the rig object

  void AttachPiecesTo(eng::GameObject& fighter) override;
  bool WeaponTouchingWall() const override;
  void DisableNextFrame() override;
  void EnableWeapons() override;
  void ChangeToHurt1() override;
  void ChangeToHurt2() override;
  void DisableCollision(const Ninja& other) override;
  void EnableCollision(const Ninja& other) override;
  void DisableCollision() override;
  void EnableCollision() override;
  void HideWeapons() override;
  void ShowWeapons() override;
  void PausePerks(bool playing) override;
  void RemovePerks() override;

  void Start() override;
  void Reflect(eng::Fields& f) override;

 private:
  void IgnoreFighter(const Ninja& other, bool ignore);
  void SetPiecesCollide(bool enabled);
  void SetPiecesShown(bool shown);
};
