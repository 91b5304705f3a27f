/*
 * Puts a perk's icon on the HUD and serves as the source of the progress bar that SetPerk binds.
 */
#include "match/PerkDisplay.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "fighter/Ninja.h"
#include "weapons/WeaponPerk.h"

TB_REGISTER_COMPONENT(PerkDisplay);

void PerkDisplay::SetPerk(WeaponPerk& shown) {
  perk = &shown;
  if (image) image->sprite = shown.image;
  if (progressBar) progressBar->Bind(*this);
}

// A perk at 0.25 reads as 0.75 here.
float PerkDisplay::Percentage() const { return perk ? 1 - perk->getPercentage() : 0; }

void PerkDisplay::Reflect(eng::Fields& f) {
  f("image", image);
  f("progressBar", progressBar);
}
