/*
 * Spends each full charge at once on a speed factor, a push towards the opponent and a lightning
 * effect that later ends the factor.
 */
#include "weapons/JoltPerk.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Engine.h"
#include "fighter/Ninja.h"
#include "fighter/RemoveSpeed.h"

TB_REGISTER_COMPONENT(JoltPerk);

void JoltPerk::Activate() {
  MakeInactive();
  if (!ninja) return;
  ninja->AddSpeedMultiplier(SpeedMultiplier(speedMultiplier, MULTIPLIER_ID));
  Lunge();
  eng::GameObject* lightning = eng::Instantiate(lightningEffect, &gameObject());
  // The remover gets the id the factor was added under, which ties the boost to the lightning;
  // nothing else in this class takes the factor off.
  if (auto* remover = lightning ? lightning->GetComponent<RemoveSpeed>() : nullptr)
    remover->Init(MULTIPLIER_ID, *ninja, false);
  Announce(LIGHT_SHAKE);
}

void JoltPerk::Lunge() {
  auto* body = GetComponent<eng::Rigidbody2D>();
  if (!body || !ninja->otherNinja) return;
  eng::Vec2 towards = ninja->otherNinja->transform().Position().XY() - body->WorldCenterOfMass();
  // Normalizing drops the distance: an opponent 1 m or 10 m away gets the same push, 2.5 N s by
  // default.
  body->AddImpulse(towards.Normalized() * force);
}

void JoltPerk::Reflect(eng::Fields& f) {
  WeaponPerk::Reflect(f);
  f("force", force).Unit("N s").AtLeast(0);
  f("speedMultiplier", speedMultiplier).Unit("factor").AtLeast(0);
  f("lightningEffect", lightningEffect);
}
