/*
 * Gathers charge in Update and calls Activate once when it is full; the derived perk decides what
 * that does and when MakeInactive ends it. Restarting the charge is left to the derived perk,
 * otherwise it would activate again on the next update.
 */
#include "weapons/WeaponPerk.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "fighter/Ninja.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponData.h"

void WeaponPerk::Start() { weapon = GetComponent<Weapon>(); }

// Runs only while the perk's processing is on: a paused perk does not charge.
void WeaponPerk::Update() {
  timeCounter += eng::Time::DeltaTime();
  if (timeCounter < chargeTime) return;
  // Held at the limit so that the time spent active does not add up.
  timeCounter = chargeTime;
  if (activated) return;
  // Set before the call because Activate may end the state itself, as ShadowNinjaPerk does; set
  // afterwards, it would leave that perk active for good.
  activated = true;
  Activate();
}

void WeaponPerk::MakeInactive() {
  if (!activated) return;
  activated = false;
  Deactivate();
}

float WeaponPerk::getPercentage() const {
  // At 1.5 s of 3 this is 0.5. A chargeTime of 0 counts as full, which avoids dividing by zero.
  return chargeTime > 0 ? std::clamp(timeCounter / chargeTime, 0.0f, 1.0f) : 1.0f;
}

void WeaponPerk::Announce(const CameraShake& shake) {
  if (ninja) ninja->shakeRequested.Emit(shake);
  PlaySound();
}

void WeaponPerk::PlaySound() {
  if (sound.Empty()) return;
  if (auto* source = GetComponent<eng::AudioSource>()) source->PlayOneShot(sound);
}

eng::GameObject* WeaponPerk::OwnerRig() const { return ninja ? ninja->weaponData.Get() : nullptr; }

std::vector<eng::Ref<Weapon>> WeaponPerk::OwnerPieces() const {
  eng::GameObject* rig = OwnerRig();
  auto* data = rig ? rig->GetComponent<WeaponData>() : nullptr;
  // Returns a copy of the list, so changing it does not alter the rig.
  return data ? data->weaponScripts : std::vector<eng::Ref<Weapon>>{};
}

void WeaponPerk::Reflect(eng::Fields& f) {
  f.State("ninja", ninja);
  f.State("weapon", weapon);
  f("chargeTime", chargeTime).Unit("s").AtLeast(0);
  f("image", image);
  f("sound", sound);
  f.State("timeCounter", timeCounter);
  f.State("activated", activated);
}
