/*
 * Swaps the mass of the rig's first piece between its noted value and a share of it. Init notes
 * the mass, Activate lowers it and shows the effect, and Deactivate undoes both and restarts the
 * charge.
 */
#include "weapons/LightnessPerk.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Engine.h"
#include "fighter/Ninja.h"
#include "weapons/Weapon.h"

TB_REGISTER_COMPONENT(LightnessPerk);

namespace {
// The piece keeps some mass: Box2D needs a positive one.
constexpr double MIN_MASS_SHARE = 0.001;
}  // namespace

void LightnessPerk::Init(Ninja& owner) {
  WeaponPerk::Init(owner);
  // Read after the base Init, which binds the rig that FirstPieceBody looks through.
  if (eng::Rigidbody2D* body = FirstPieceBody()) originalMass = body->Mass();
}

eng::Rigidbody2D* LightnessPerk::FirstPieceBody() const {
  auto pieces = OwnerPieces();
  // An empty rig, a null first piece or a piece without a body gives null, and callers then leave
  // the mass alone.
  return pieces.empty() || !pieces.front() ? nullptr : pieces.front()->GetComponent<eng::Rigidbody2D>();
}

void LightnessPerk::Activate() {
  // Scaled from the noted mass, not the current one, so repeated activations don't add up: 2 kg at
  // 0.5 is 1 kg each time.
  if (eng::Rigidbody2D* body = FirstPieceBody()) body->SetMass(originalMass * massPercentage);
  effectInstance = eng::Instantiate(effect, OwnerRig());
  Announce(LIGHT_SHAKE);
}

void LightnessPerk::Deactivate() {
  if (eng::Rigidbody2D* body = FirstPieceBody()) body->SetMass(originalMass);
  RestartCharge();
  if (effectInstance) eng::Destroy(effectInstance.Get());
  effectInstance = nullptr;
}

void LightnessPerk::OnNinjaHit() {
  MakeInactive();
  Deactivate();
}

void LightnessPerk::Reflect(eng::Fields& f) {
  WeaponPerk::Reflect(f);
  f("massPercentage", massPercentage).Unit("fraction").Range(MIN_MASS_SHARE, 1);
  f("effect", effect);
  f.State("originalMass", originalMass);
  f.State("effectInstance", effectInstance);
}
