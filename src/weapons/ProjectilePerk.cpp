/*
 * Turns each full charge straight into a shot, launched through the one-argument Init so that the
 * projectile's own class decides how it starts.
 */
#include "weapons/ProjectilePerk.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "fighter/Ninja.h"
#include "weapons/Projectile.h"

TB_REGISTER_COMPONENT(ProjectilePerk);

void ProjectilePerk::Activate() {
  MakeInactive();
  if (!ninja) return;
  eng::GameObject* shot = eng::Instantiate(projectile);
  if (auto* launched = shot ? shot->GetComponent<Projectile>() : nullptr) launched->Init(ninja->gameObject());
  Announce(LIGHT_SHAKE);
}

void ProjectilePerk::Reflect(eng::Fields& f) {
  WeaponPerk::Reflect(f);
  f("projectile", projectile);
}
