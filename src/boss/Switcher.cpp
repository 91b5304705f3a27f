/*
 * Replaces a fighter with a newly spawned one. Both Begin overloads and BeginWhereTemplateStands
 * lead to SwapIn, which freezes the two fighters and switches this component on. From then on
 * Update runs FillHealth until transitionTime has passed; then Finish releases the newcomer and
 * the switcher's own object is destroyed. A subclass with its own Update must call FillHealth, or
 * the switch does not end.
 */
#include "boss/Switcher.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Engine.h"
#include "fighter/Ninja.h"
#include "fighter/WeaponRig.h"

TB_REGISTER_COMPONENT(Switcher);

namespace {
constexpr CameraShake SWITCH_SHAKE{1, 1, 20, 0.15f, 0.1f};
}

// Nothing happens before the fighter dies.
void Switcher::Start() { SetEnabled(false); }

void Switcher::Begin(Ninja& originalNinja) {
  const eng::Transform& at = originalNinja.transform();
  Begin(originalNinja, at.Position(), at.Rotation());
}

void Switcher::Begin(Ninja& originalNinja, eng::Vec3 position, float rotation) {
  SwapIn(originalNinja, eng::Instantiate(ninjaToSpawn, position, rotation));
}

void Switcher::BeginWhereTemplateStands(Ninja& originalNinja) { SwapIn(originalNinja, eng::Instantiate(ninjaToSpawn)); }

void Switcher::SwapIn(Ninja& originalNinja, eng::GameObject* spawned) {
  Ninja* newcomer = spawned ? spawned->GetComponent<Ninja>() : nullptr;
  if (!newcomer) {
    // newNinja stays unset and the component is not switched on; EclipseSwitcher::Begin tests
    // newNinja to see whether a switch has started.
    eng::LogError("Switcher on \"" + gameObject().name + "\": ninjaToSpawn is no fighter; the fight goes on");
    if (spawned) eng::Destroy(spawned);
    return;
  }
  newNinja = newcomer;
  // A startingHealth of 100 and a healthPercentage of 0.5 give 50. The newcomer must have this
  // before the fill, which scales its startingHealth.
  newHealth = originalNinja.startingHealth * healthPercentage;
  newcomer->startingHealth = newHealth;
  replacing.Emit(originalNinja, *newcomer);
  DisableNinja(originalNinja);
  DisableNinja(*newcomer);
  transitionEffectInstance = eng::Instantiate(transitionEffect, &originalNinja.gameObject());
  newcomer->SetHealth(0.01f);
  PassOnMatchDamage(originalNinja);
  SetEnabled(true);
}

// At most one record: the fallen fighter's match record replaces the newcomer's own.
void Switcher::PassOnMatchDamage(const Ninja& originalNinja) {
  for (const DamageMultiplier& record : originalNinja.damageMultipliers)
    if (record.SameID(DamageMultiplier::MATCH_ID)) {
      newNinja->AddDamageMultiplier(record);
      return;
    }
}

void Switcher::Update() { FillHealth(); }

// The newcomer's own frame tick is off, so its health bar is fed from here.
bool Switcher::FillHealth() {
  // Without a newcomer the timer stands still. True is returned only on the tick that finishes the
  // switch.
  if (!newNinja) return false;
  timer += eng::Time::DeltaTime();
  const float fraction = timer / transitionTime;
  // The last tick can overshoot: 2.1 s of 2 gives a fraction of 1.05, and Finish then sets exactly
  // startingHealth.
  newNinja->SetHealth(fraction * newNinja->startingHealth);
  newNinja->healthUpdated.Emit(fraction);
  if (timer < transitionTime) return false;
  Finish();
  eng::Destroy(&gameObject());
  return true;
}

void Switcher::Finish() {
  Ninja& newcomer = *newNinja;
  // Full health goes in before the fighter is enabled, so its own work starts from the final
  // value.
  newcomer.SetHealth(newcomer.startingHealth);
  EnableNinja(newcomer);
  if (transitionEffectInstance) eng::Destroy(transitionEffectInstance.Get());
  eng::Instantiate(finishedEffect, &newcomer.gameObject());
  newcomer.shakeRequested.Emit(SWITCH_SHAKE);
}

void Switcher::DisableNinja(Ninja& ninja) { SetNinjaOn(ninja, false); }
void Switcher::EnableNinja(Ninja& ninja) { SetNinjaOn(ninja, true); }

// Frozen: no piece or body collides, the fighter does no work of its own and hangs at rest.
void Switcher::SetNinjaOn(Ninja& ninja, bool on) {
  if (ninja.weaponDataScript) {
    if (on) ninja.weaponDataScript->EnableCollision();
    else ninja.weaponDataScript->DisableCollision();
  }
  ninja.SetEnabled(on);
  if (ninja.rb2d) {
    if (on) ninja.rb2d->SetKinematic(false);
    else ninja.rb2d->Freeze();
  }
  // Colliders take their size when switched on, so the scale must be final by now;
  // EclipseSwitcher::Finish sets it before calling the base.
  eng::Collider2D::SetAllEnabled(ninja.gameObject(), on);
  if (ninja.weaponDataScript) ninja.weaponDataScript->PausePerks(on);
}

void Switcher::Reflect(eng::Fields& f) {
  f("healthPercentage", healthPercentage);
  f("ninjaToSpawn", ninjaToSpawn);
  f("transitionEffect", transitionEffect);
  f("finishedEffect", finishedEffect);
  f("transitionTime", transitionTime);
  f.State("newHealth", newHealth);
  f.State("newNinja", newNinja);
  f.State("timer", timer);
  f.State("transitionEffectInstance", transitionEffectInstance);
}
