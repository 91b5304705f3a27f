/*
 * Runs the fuse of a bomb: the component sleeps disabled until a contact lights it, then burns its
 * timer down, toggles the sprite ever faster and at last detonates. The enabled state gates
 * Update, so Start, LightFuse and Detonate each set it. Shakes, hit pause and framing are asked
 * for through the Crate on the same object, if there is one.
 */
#include "crates/BombCrate.h"

#include "crates/Crate.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"

TB_REGISTER_COMPONENT(BombCrate);

void BombCrate::Start() {
  SetEnabled(false);
  sr = GetComponent<eng::SpriteRenderer>();
}

void BombCrate::OnCollisionEnter(const eng::Collision&) { LightFuse(); }

void BombCrate::LightFuse() {
  // Later contacts must not refill the burning timer.
  if (lit) return;
  timer = fuseTime;
  lit = true;
  SetEnabled(true);
}

void BombCrate::Update() {
  const float dt = eng::Time::DeltaTime();
  timer -= dt;
  animTimer += dt;
  const float interval = FlashInterval();
  if (animTimer >= interval) {
    Flash();
    // Keeping the surplus holds the rhythm steady across uneven frames.
    animTimer -= interval;
  }
  if (timer <= 0) Detonate();
}

// Blends the interval, not the rate: with the defaults it falls from 0.5 s to 0.033 s and is about
// 0.27 s halfway. A fuse of zero length counts as burnt out, which avoids dividing by it.
float BombCrate::FlashInterval() const {
  const float burnt = fuseTime > 0 ? eng::Clamp01(1 - timer / fuseTime) : 1;
  return eng::Lerp(1 / minFrameRate, 1 / maxFrameRate, burnt);
}

void BombCrate::Flash() {
  if (sr) sr->sprite = flashOn ? flashOffTex : flashOnTex;
  flashOn = !flashOn;
}

// The crate goes at the end of the frame; its signals still reach the match now.
void BombCrate::Detonate() {
  SetEnabled(false);
  eng::Destroy(&gameObject());
  const eng::Vec3 position = transform().Position();
  const float rotation = transform().Rotation();
  eng::GameObject* blast = eng::Instantiate(explosion, position, rotation);
  eng::Instantiate(shockwave, position, rotation);
  Crate* crate = GetComponent<Crate>();
  if (!crate) return;
  if (blast) crate->trackRequested.Emit(*blast);
  crate->shakeRequested.Emit(Crate::BOMB_SHAKE);
  crate->timePauseRequested.Emit(HIT_PAUSE_TIME);
}

void BombCrate::Reflect(eng::Fields& f) {
  f("fuseTime", fuseTime);
  f("minFrameRate", minFrameRate);
  f("maxFrameRate", maxFrameRate);
  f("flashOffTex", flashOffTex);
  f("flashOnTex", flashOnTex);
  f("explosion", explosion);
  f("shockwave", shockwave);
  f.State("timer", timer);
  f.State("animTimer", animTimer);
  f.State("flashOn", flashOn);
  f.State("lit", lit);
  f.State("sr", sr);
}
