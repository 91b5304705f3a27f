#pragma once
#include "engine/core/AssetRefs.h"
#include "engine/core/Ref.h"
#include "weapons/WeaponPerk.h"

namespace eng {
class GameObject;
}

/// Once charged, a shield around its fighter absorbs nearly all of the next hit.
class ShieldPerk : public WeaponPerk {
  TB_COMPONENT(ShieldPerk)
 public:
  static constexpr char16_t MULTIPLIER_ID = u'P';

  float protection = 2048;  ///< defence while the shield stands (damage is divided by it), factor
  eng::TemplateRef effect;  ///< the shield shown around the fighter

  /// The hit that breaks the shield was already divided by protection.
  void OnNinjaHit() override;
  void Reflect(eng::Fields& f) override;

 protected:
  void Activate() override;
  void Deactivate() override;

 private:
  eng::Ref<eng::GameObject> effectInstance;
};
