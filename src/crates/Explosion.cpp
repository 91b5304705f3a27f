/*
 * Solid and trigger contacts share one strike, which looks for a Ninja on the touched object
 * itself, not its parents, and then applies the damage.
 */
#include "crates/Explosion.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "fighter/Ninja.h"

TB_REGISTER_COMPONENT(Explosion);

void Explosion::Strike(const eng::Collision& collision) const {
  Ninja* fighter = collision.gameObject ? collision.gameObject->GetComponent<Ninja>() : nullptr;
  if (fighter && !fighter->FrozenOrInvincible()) fighter->TakeDamage(damage);
}

void Explosion::Reflect(eng::Fields& f) { f("damage", damage); }
