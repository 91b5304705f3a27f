#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ProgressBar.h"

namespace eng {
class Image;
}
class WeaponPerk;

/// One perk of a player's weapon on the HUD: its icon and a bar that fills as the perk charges.
class PerkDisplay : public eng::Component, public eng::ProgressBar::IProgressionable {
  TB_COMPONENT(PerkDisplay)
 public:
  eng::Ref<eng::Image> image;
  eng::Ref<eng::ProgressBar> progressBar;

  /// Shows this perk: its icon, and its charge on the bar.
  void SetPerk(WeaponPerk& shown);
  /// The bar empties as the perk's own percentage rises; empty once the perk is gone.
  float Percentage() const override;

  void Start() override { SetEnabled(false); }
  void Reflect(eng::Fields& f) override;

 private:
  eng::Ref<WeaponPerk> perk;
};
