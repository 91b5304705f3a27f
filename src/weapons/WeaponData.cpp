/*
 * Connects a fighter with its pieces and perks, then passes the fighter's commands on to each
 * piece or perk. Start does the binding, after which the rig needs no updates of its own. Some
 * commands act at once, while DisableNextFrame only leaves a request for the pieces' own Update.
 * Empty references in the lists are skipped throughout.
 */
#include "weapons/WeaponData.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "fighter/Ninja.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponPerk.h"

TB_REGISTER_COMPONENT(WeaponData);

void WeaponData::Start() {
  // Only stops the rig's own updates; the rest of Start still runs and the methods below can still
  // be called.
  SetEnabled(false);
  if (ninja)
    for (auto& piece : weaponScripts)
      if (piece) piece->Init(*ninja);
  Ninja* owner = ninja ? ninja->GetComponent<Ninja>() : nullptr;
  if (owner)
    for (auto& perk : weaponPerks)
      if (WeaponPerk* listener = perk.Get()) {
        listener->Init(*owner);
        // Start connects only the perks listed in weaponPerks; this is how a hit on the fighter
        // reaches OnNinjaHit.
        owner->hurt.Connect(*listener, [listener] { listener->OnNinjaHit(); });
      }
  if (!hitSound) hitSound = GetComponent<eng::AudioSource>();
}

// The pieces become children of the fighter, so the rig reaches them through weaponScripts, not
// through its own hierarchy.
void WeaponData::AttachPiecesTo(eng::GameObject& fighter) {
  for (auto& piece : weaponScripts)
    if (piece) piece->transform().SetParent(&fighter, true);
}

bool WeaponData::WeaponTouchingWall() const {
  for (auto& piece : weaponScripts)
    if (piece && piece->touchingWall) return true;
  return false;
}

// The pieces stay active until their next Update, which switches them off and clears the flag.
void WeaponData::DisableNextFrame() {
  for (auto& piece : weaponScripts)
    if (piece) piece->disableNextFrame = true;
}

void WeaponData::EnableWeapons() {
  for (auto& piece : weaponScripts)
    if (piece) piece->Enable();
}

void WeaponData::ChangeToHurt1() {
  for (auto& piece : weaponScripts)
    if (piece) piece->ChangeToHurt1();
}

void WeaponData::ChangeToHurt2() {
  for (auto& piece : weaponScripts)
    if (piece) piece->ChangeToHurt2();
}

void WeaponData::DisableCollision(const Ninja& other) { IgnoreFighter(other, true); }
void WeaponData::EnableCollision(const Ninja& other) { IgnoreFighter(other, false); }

// The fighter's body collider is the first collider on its object.
void WeaponData::IgnoreFighter(const Ninja& other, bool ignore) {
  auto* body = other.GetComponent<eng::Collider2D>();
  // Without a body collider there is no pair to change, so the call does nothing.
  if (!body) return;
  for (auto& piece : weaponScripts)
    if (piece)
      piece->gameObject().ForEachComponent<eng::Collider2D>(
          [&](eng::Collider2D& collider) { eng::Physics2D::IgnoreCollision(body, &collider, ignore); });
}

void WeaponData::DisableCollision() { SetPiecesCollide(false); }
void WeaponData::EnableCollision() { SetPiecesCollide(true); }

// Affects contacts with everything, unlike IgnoreFighter, which concerns one fighter's body. The
// disabled flag and the body stay as they are, so unlike after SwitchOff the piece goes on moving
// and animating.
void WeaponData::SetPiecesCollide(bool enabled) {
  for (auto& piece : weaponScripts)
    if (piece) eng::Collider2D::SetAllEnabled(piece->gameObject(), enabled);
}

void WeaponData::HideWeapons() { SetPiecesShown(false); }
void WeaponData::ShowWeapons() { SetPiecesShown(true); }

// Changes only the drawing: a hidden piece keeps its colliders and can still hit. Weapon::Init
// fills spriteRenderer, so a piece not yet bound is skipped.
void WeaponData::SetPiecesShown(bool shown) {
  for (auto& piece : weaponScripts)
    if (piece && piece->spriteRenderer) piece->spriteRenderer->SetEnabled(shown);
}

// Pass true to run the perks and false to pause them. A perk paused at 1.2 s of charge continues
// from 1.2 s, and an active one is not deactivated.
void WeaponData::PausePerks(bool playing) {
  for (auto& perk : weaponPerks)
    if (perk) perk->SetEnabled(playing);
}

// The list keeps its entries, so the loops over it must go on testing each reference.
void WeaponData::RemovePerks() {
  for (auto& perk : weaponPerks)
    if (perk) eng::Destroy(perk.Get());
}

void WeaponData::Reflect(eng::Fields& f) {
  f("ninja", ninja);
  f("weaponScripts", weaponScripts);
  f("weaponPerks", weaponPerks);
  f("hitSound", hitSound);
}
