#pragma once
#include "engine/core/AssetRefs.h"
#include "engine/core/Ref.h"
#include "weapons/WeaponPerk.h"

namespace eng {
class GameObject;
class Rigidbody2D;
}  // namespace eng

/// Once charged, the rig's first piece weighs less, so it swings faster, until its fighter is hit.
class LightnessPerk : public WeaponPerk {
  TB_COMPONENT(LightnessPerk)
 public:
  float massPercentage = 0.5f;  ///< share of the mass left while light, fraction
  eng::TemplateRef effect;      ///< shown on the rig while light

  /// Notes the first piece's mass once the rig is bound.
  void Init(Ninja& owner) override;
  void OnNinjaHit() override;
  void Reflect(eng::Fields& f) override;

 protected:
  void Activate() override;
  void Deactivate() override;

 private:
  eng::Rigidbody2D* FirstPieceBody() const;

  float originalMass = 0;
  eng::Ref<eng::GameObject> effectInstance;
};
