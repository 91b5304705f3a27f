/*
 * Keeps an effect on the rig while charged and answers a touch on something other than a fighter
 * by launching the blast template as a projectile of the owner's.
 */
#include "weapons/ExplosionPerk.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "fighter/Ninja.h"
#include "weapons/Projectile.h"

TB_REGISTER_COMPONENT(ExplosionPerk);

void ExplosionPerk::Activate() { effectInstance = eng::Instantiate(effect, OwnerRig()); }

void ExplosionPerk::Deactivate() {
  RestartCharge();
  if (effectInstance) eng::Destroy(effectInstance.Get());
  effectInstance = nullptr;
}

void ExplosionPerk::OnWeaponTouchNonNinja() {
  if (!Charged() || !ninja) return;
  MakeInactive();
  eng::GameObject* blast = eng::Instantiate(explosion);
  // The flags start the blast at the rig's first piece without the owner's motion; a template
  // lacking a Projectile stays where it was instantiated.
  if (auto* projectile = blast ? blast->GetComponent<Projectile>() : nullptr)
    projectile->Init(ninja->gameObject(), false, true);
  Announce(EXPLOSION_SHAKE);
}

void ExplosionPerk::Reflect(eng::Fields& f) {
  WeaponPerk::Reflect(f);
  f("explosion", explosion);
  f("effect", effect);
  f.State("effectInstance", effectInstance);
}
