#pragma once
#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Ninja;

/// A perk on a weapon piece. The fight tells it three things: its own fighter was hit, its
/// piece damaged the other fighter, its piece touched something that is not a hittable fighter.
/// Stand-in: the shared charging rule (charge time, activation) and the eleven perks are not
/// built yet, so a perk only hears its hooks and never charges.
class WeaponPerk : public eng::Component {
 public:
  static constexpr const char* StaticTypeName = "WeaponPerk";

  eng::SpriteRef image;  ///< icon shown on the HUD

  virtual void Init(Ninja& owner) { ninja = &owner; }
  virtual void OnNinjaHit() {}
  /// damage: what the piece dealt, before the other fighter's defence.
  virtual void OnDamageOtherNinja(float /*damage*/) {}
  virtual void OnWeaponTouchNonNinja() {}
  /// How far the perk has charged, 0 to 1 (its HUD bar shows the rest).
  virtual float getPercentage() const { return 0; }

  void Reflect(eng::Fields& f) override;

 protected:
  eng::Ref<Ninja> ninja;
};
