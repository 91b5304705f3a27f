/*
 * Gives its fighter a speed multiplier and tints its dust clouds while active. A hit on the
 * fighter restores the colour, removes the multiplier by MULTIPLIER_ID and restarts the charge.
 */
#include "weapons/SwiftnessPerk.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/render/ParticleSystem.h"
#include "fighter/Ninja.h"

TB_REGISTER_COMPONENT(SwiftnessPerk);

void SwiftnessPerk::Activate() {
  if (ninja) ninja->AddSpeedMultiplier(SpeedMultiplier(multiplierAmount, MULTIPLIER_ID));
  ChangeColour();
  Announce(LIGHT_SHAKE);
}

void SwiftnessPerk::ChangeColour() {
  if (!ninja || !ninja->dustClouds) return;
  // Saved before it is overwritten; OnNinjaHit puts it back.
  originalColour = ninja->dustClouds->startColor;
  ninja->dustClouds->startColor = speedColour;
  colourChanged = true;
}

void SwiftnessPerk::Deactivate() {
  if (ninja) ninja->RemoveSpeedMultiplier(MULTIPLIER_ID);
  RestartCharge();
}

void SwiftnessPerk::OnNinjaHit() {
  // Without colourChanged, a hit during charging would paint the dust with an originalColour that
  // was never saved.
  if (colourChanged && ninja && ninja->dustClouds) ninja->dustClouds->startColor = originalColour;
  colourChanged = false;
  MakeInactive();
  Deactivate();
}

void SwiftnessPerk::Reflect(eng::Fields& f) {
  WeaponPerk::Reflect(f);
  f("multiplierAmount", multiplierAmount).Unit("factor").AtLeast(0);
  f("speedColour", speedColour);
  f.State("originalColour", originalColour);
  f.State("colourChanged", colourChanged);
}
