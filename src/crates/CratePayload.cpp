/*
 * Turns a contact into a pickup: Collector finds the fighter behind the touched object, the
 * derived class's Collect applies the gift, and UseUp removes the crate, for timed buffs by way of
 * GrantBuff.
 */
#include "crates/CratePayload.h"

#include "crates/Crate.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "fighter/BuffEffect.h"
#include "fighter/Ninja.h"

Ninja* CratePayload::Collector(eng::GameObject* touched) {
  // The search begins at the touched object itself, so the nearest fighter up the parent chain
  // wins.
  for (eng::GameObject* at = touched; at; at = at->transform().Parent())
    if (auto* ninja = at->GetComponent<Ninja>()) return ninja;
  return nullptr;
}

void CratePayload::OnCollisionEnter(const eng::Collision& collision) {
  if (Ninja* collector = Collector(collision.gameObject.Get())) Collect(*collector);
}

void CratePayload::GrantBuff(bool alreadyHeld, const eng::TemplateRef& effect, char16_t id, Ninja& collector) {
  if (alreadyHeld) return;
  eng::GameObject* shown = eng::Instantiate(effect);
  if (auto* buffEffect = shown ? shown->GetComponent<BuffEffect>() : nullptr) buffEffect->Init(id, collector);
  UseUp();
}

void CratePayload::UseUp() {
  // Destruction waits for the end of the frame, so the position and the Crate can still be read
  // below.
  eng::Destroy(&gameObject());
  eng::Instantiate(shockwaveEffect, transform().Position(), 0);
  if (auto* crate = GetComponent<Crate>()) crate->shakeRequested.Emit(Crate::PICKUP_SHAKE);
}

void CratePayload::Reflect(eng::Fields& f) { f("shockwaveEffect", shockwaveEffect); }
