#pragma once
#include <vector>

#include "engine/core/AssetRefs.h"
#include "weapons/WeaponPerk.h"

/// Each time it charges, it summons a shadow fighter on its fighter's side.
class ShadowNinjaPerk : public WeaponPerk {
  TB_COMPONENT(ShadowNinjaPerk)
 public:
  std::vector<eng::TemplateRef> shadowNinjas;  ///< ShadowNinja templates, one drawn at random
  eng::TemplateRef effect;                     ///< shown on the shadow as it appears

  void OnNinjaHit() override { Deactivate(); }
  void Reflect(eng::Fields& f) override;

 protected:
  void Activate() override;
  void Deactivate() override { RestartCharge(); }
};
