#include "weapons/ShadowNinja.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "fighter/WeaponRig.h"

TB_REGISTER_COMPONENT(ShadowNinja);

ShadowNinja* ShadowNinja::Summon(const eng::TemplateRef& shadow, eng::Vec2 position, Ninja& summoner) {
  eng::GameObject* clone = eng::Instantiate(shadow, eng::Vec3(position), 0);
  auto* summoned = clone ? clone->GetComponent<ShadowNinja>() : nullptr;
  if (!summoned) {
    if (clone) eng::Destroy(clone);
    return nullptr;
  }
  summoned->otherNinja = summoner.otherNinja;
  summoned->summoner = &summoner;
  if (summoner.weaponDataScript) summoner.weaponDataScript->DisableCollision(*summoned);
  return summoned;
}

// The match frames the shadow and hears its hits once its summoner tells it that it came.
void ShadowNinja::Start() {
  Ninja::Start();
  if (summoner) summoner->summoned.Emit(*this);
}

void ShadowNinja::Update() {
  if (!otherNinja) {
    eng::Destroy(&gameObject());
    return;
  }
  if (dead) Fade();
  Ninja::Update();
}

void ShadowNinja::Fade() {
  timeBeforeDead -= eng::Time::DeltaTime();
  float alpha = deadTime * std::clamp(timeBeforeDead / deadTime, 0.0f, 1.0f);
  if (spriteRenderer) spriteRenderer->color = {1, 1, 1, std::clamp(alpha, 0.0f, 1.0f)};
  if (timeBeforeDead < 0) eng::Destroy(&gameObject());
}

// Instead of the fighter's death, which would end the match: the shadow drops its weapon and
// fades; both sides' weapons pass through it from now on.
void ShadowNinja::Die() {
  StopFighting();
  DropWeapon();
  if (otherNinjaScript && otherNinjaScript->weaponDataScript)
    otherNinjaScript->weaponDataScript->DisableCollision(*this);
  dead = true;
  timeBeforeDead = deadTime;
}

void ShadowNinja::Reflect(eng::Fields& f) {
  Ninja::Reflect(f);
  f("deadTime", deadTime).Unit("s").AtLeast(0);
  f.State("dead", dead);
  f.State("timeBeforeDead", timeBeforeDead);
  f.State("summoner", summoner);
}
