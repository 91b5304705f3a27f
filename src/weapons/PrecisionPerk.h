#pragma once
#include "engine/core/AssetRefs.h"
#include "weapons/WeaponPerk.h"

/// Once charged, the next hit of its own piece deals more damage and shows a brighter cut.
class PrecisionPerk : public WeaponPerk {
  TB_COMPONENT(PrecisionPerk)
 public:
  static constexpr char16_t MULTIPLIER_ID = u'p';

  float multiplierAmount = 1.25f;  ///< damage of the empowered hit, factor
  eng::TemplateRef cutEffect;      ///< the cut shown by every piece while charged

  void Start() override;
  void OnDamageOtherNinja(float damage) override;
  void OnNinjaHit() override;
  void Reflect(eng::Fields& f) override;

 protected:
  void Activate() override;
  void Deactivate() override;

 private:
  void SetCuts(const eng::TemplateRef& cut);

  eng::TemplateRef originalCutAnim;
};
