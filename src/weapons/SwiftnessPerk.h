#pragma once
#include "engine/core/Math.h"
#include "weapons/WeaponPerk.h"

/// Once charged, its fighter runs faster and kicks up coloured dust until it is hit.
class SwiftnessPerk : public WeaponPerk {
  TB_COMPONENT(SwiftnessPerk)
 public:
  static constexpr char16_t MULTIPLIER_ID = u'S';

  float multiplierAmount = 1.25f;      ///< top speed while swift, factor
  eng::Color speedColour{1, 0, 0, 1};  ///< dust colour while fast

  void OnNinjaHit() override;
  void Reflect(eng::Fields& f) override;

 protected:
  void Activate() override;
  void Deactivate() override;

 private:
  void ChangeColour();

  eng::Color originalColour;
  bool colourChanged = false;
};
