#pragma once
#include <vector>

#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "fighter/CameraShake.h"

class Ninja;
class Weapon;

/// A perk on a weapon piece: it charges for chargeTime seconds of game time, becomes active,
/// and most perks lose their charge when their own fighter is hit. The fight tells it three
/// things: its fighter was hit, its piece damaged the other fighter, its piece touched something
/// that is not a hittable fighter.
class WeaponPerk : public eng::Component {
 public:
  static constexpr const char* StaticTypeName = "WeaponPerk";

  static constexpr CameraShake LIGHT_SHAKE{0.5f, 0.5f, 5, 0.1f, 0.1f};
  static constexpr CameraShake SHADOW_SHAKE{1, 1, 20, 0.15f, 0.1f};
  static constexpr CameraShake EXPLOSION_SHAKE{1.5f, 1, 60, 0.25f, 0.1f};

  float chargeTime = 3;  ///< time to charge, s of game time
  eng::SpriteRef image;  ///< icon shown on the HUD
  eng::SoundRef sound;   ///< played when the perk shows its effect

  bool Activated() const { return activated; }

  virtual void Init(Ninja& owner) { ninja = &owner; }
  /// Its own fighter survived a hit.
  virtual void OnNinjaHit() {}
  /// damage: what the piece dealt, before the other fighter's defence.
  virtual void OnDamageOtherNinja(float /*damage*/) {}
  virtual void OnWeaponTouchNonNinja() {}
  /// How far the perk has charged, 0 to 1 (its HUD bar shows it).
  virtual float getPercentage() const;

  void Start() override;
  void Update() override;
  void Reflect(eng::Fields& f) override;

 protected:
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
  /// Ends the active state, if any, through Deactivate.
  void MakeInactive();
  void RestartCharge() { timeCounter = 0; }
  bool Charged() const { return timeCounter >= chargeTime; }
  /// Asks the match's camera for a shake and plays the perk's sound.
  void Announce(const CameraShake& shake);
  void PlaySound();
  /// The owner's rig pieces, empty without an owner.
  std::vector<eng::Ref<Weapon>> OwnerPieces() const;
  eng::GameObject* OwnerRig() const;

  eng::Ref<Ninja> ninja;
  eng::Ref<Weapon> weapon;  ///< the piece on the perk's own object
  float timeCounter = 0;    ///< seconds of charge gathered, held at chargeTime once full

 private:
  bool activated = false;
};
