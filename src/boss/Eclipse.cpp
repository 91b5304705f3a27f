/*
 * Runs a boss through an endless chain of timed moves. Update ticks currentMove, which points at
 * one of four move objects held inside the boss; the shared Move code counts down the waits and
 * calls Launch, which spawns that move's objects. When a move is done, EndMove passes it to
 * NewMove, which picks one from the other pair and begins it. Moves reach the boss through the
 * pointer set by Bind, so binding must come before BeginMove.
 */
#include "boss/Eclipse.h"

#include <cmath>

#include "boss/Eyes.h"
#include "boss/SkyBeam.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "weapons/Projectile.h"
#include "weapons/ShadowNinja.h"

TB_REGISTER_COMPONENT(Eclipse);

namespace {
constexpr CameraShake ARRIVAL_SHAKE{1, 1, 20, 0.15f, 0.1f};
constexpr CameraShake LAUNCH_SHAKE{0.5f, 0.5f, 5, 0.1f, 0.1f};
constexpr float SHADOW_DROP_HEIGHT = 6.35f;  // m, where summoned shadows appear
constexpr float SKY_BEAM_HEIGHT = 3;         // m

/// Degrees from a to b, counter-clockwise positive.
float SignedAngle(eng::Vec2 a, eng::Vec2 b) {
  // The cross product is the sine part and the dot product the cosine part, so the lengths cancel
  // out: (1, 0) to (0, 1) gives atan2(1, 0), 90 degrees.
  return std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y) * eng::RAD_TO_DEG;
}
}  // namespace

Eclipse::Eclipse() {
  spawnShadowNinja.Bind(*this);
  summonSword.Bind(*this);
  summonSkyBeam.Bind(*this);
  spawnLaser.Bind(*this);
}

// The move cycle runs on, also while hurt, invincible or dead.
void Eclipse::Update() {
  Ninja::Update();
  // The first move is picked on the first tick and stepped in that same tick; later ones are set
  // by EndMove inside UpdateMove and get their first step a frame later.
  if (!currentMove) NewMove(nullptr);
  currentMove->UpdateMove();
}

void Eclipse::NewMove(const Move* oldMove) {
  if (!oldMove) {
    Move* first[] = {&spawnShadowNinja, &summonSword, &summonSkyBeam, &spawnLaser};
    currentMove = first[eng::Random::Range(0, 4)];
  } else {
    const bool fromFirstPair = oldMove == &spawnShadowNinja || oldMove == &summonSword;
    // One draw chooses within the other pair: after summonSword a value of 0.7 gives summonSkyBeam
    // and 0.3 gives spawnLaser.
    const bool high = eng::Random::Value() >= 0.5f;
    if (fromFirstPair) currentMove = high ? static_cast<Move*>(&summonSkyBeam) : &spawnLaser;
    else currentMove = high ? static_cast<Move*>(&spawnShadowNinja) : &summonSword;
  }
  currentMove->BeginMove();
}

std::string Eclipse::CurrentMoveName() const {
  if (currentMove == &spawnShadowNinja) return "spawnShadowNinja";
  if (currentMove == &summonSword) return "summonSword";
  if (currentMove == &summonSkyBeam) return "summonSkyBeam";
  if (currentMove == &spawnLaser) return "spawnLaser";
  return "";
}

// ---- the timing all moves share ---------------------------------------------------------

void Eclipse::Move::BeginMove() {
  eclipse->bodyTex = {face};
  // The four move objects are reused, so the timers and the counter must be set back here or a
  // move would resume its last run.
  activationTimer = activationTime;
  timer = spawnTime;
  counter = 0;
}

// An overshoot of the activation wait is carried into the first interval.
void Eclipse::Move::UpdateMove() {
  const float dt = eng::Time::DeltaTime();
  if (activationTimer > 0) {
    activationTimer -= dt;
    ActivationStepped();
    return;
  }
  if (activationTimer < 0) {
    // With a wait of 0.25 s and ticks of 0.1 s the wait ends at -0.05, so a spawnTime of 0.2
    // starts at 0.15. This tick's own time is not taken off.
    timer += activationTimer;
    activationTimer = 0;
    return;
  }
  timer -= dt;
  IntervalStepped();
  if (timer > 0) return;
  if (counter < numberToSpawn) {
    Launch();
    ++counter;
    // Adding instead of resetting keeps the remainder. A tick launches at most once, so after a
    // long frame the overdue launches follow on the next ticks.
    timer += spawnTime;
  } else if (timer <= -endTime) {
    // The last launch added spawnTime too, so the move ends spawnTime plus endTime after it: 0.05
    // + 0.2 = 0.25 s with the sword's defaults.
    Ending();
    EndMove();
  }
}

void Eclipse::Move::EndMove() { eclipse->NewMove(this); }

void Eclipse::Move::ReflectTiming(eng::Fields& f) {
  f("spawnTime", spawnTime);
  f("activationTime", activationTime);
  f("endTime", endTime);
  f("numberToSpawn", numberToSpawn);
  f("face", face);
  f.State("activationTimer", activationTimer);
  f.State("timer", timer);
  f.State("counter", counter);
}

// ---- launches -----------------------------------------------------------------------------

void Eclipse::SpawnShadowNinja::Launch() {
  // Without templates nothing is launched, but UpdateMove still counts the launch and the move
  // lasts as long as usual.
  if (shadowNinjas.empty()) return;
  const eng::TemplateRef& chosen = shadowNinjas[eng::Random::Range(0, static_cast<int>(shadowNinjas.size()))];
  const float x = eclipse->transform().Position().x;
  ShadowNinja* shadow = ShadowNinja::Summon(chosen, {x, SHADOW_DROP_HEIGHT}, *eclipse);
  if (!shadow) return;
  eng::Instantiate(effect, &shadow->gameObject());
  eclipse->shakeRequested.Emit(ARRIVAL_SHAKE);
}

void Eclipse::SummonSword::Launch() {
  eng::GameObject* spawned = eng::Instantiate(sword);
  if (auto* projectile = spawned ? spawned->GetComponent<Projectile>() : nullptr)
    projectile->Init(eclipse->gameObject());
  eclipse->shakeRequested.Emit(LAUNCH_SHAKE);
}

void Eclipse::SummonSkyBeam::Launch() {
  const float x = eclipse->otherNinja ? eclipse->otherNinja->transform().Position().x : 0;
  eng::GameObject* spawned = eng::Instantiate(skyBeam, {x, SKY_BEAM_HEIGHT, 0}, 0);
  // SkyBeam explodes only while its ninja is set, so a beam without this link would vanish without
  // a blast.
  if (auto* beam = spawned ? spawned->GetComponent<SkyBeam>() : nullptr) beam->ninja = eclipse;
  eclipse->shakeRequested.Emit(LAUNCH_SHAKE);
}

// The laser leaves the boss turned so that its up direction, corrected by the aim assistance,
// heads for the opponent.
void Eclipse::SpawnLaser::Launch() {
  const eng::Vec3 boss = eclipse->transform().Position();
  const eng::Vec2 target = eclipse->otherNinja ? eclipse->otherNinja->transform().Position().XY() : eng::Vec2{};
  const float rotation = 180 - SignedAngle(boss.XY(), target);
  eng::GameObject* spawned = eng::Instantiate(laser, boss, rotation);
  if (auto* projectile = spawned ? spawned->GetComponent<Projectile>() : nullptr)
    projectile->Init(eclipse->gameObject(), false, false, false);
  eclipse->shakeRequested.Emit(LAUNCH_SHAKE);
  // IntervalStepped has already set glowingEyes in this tick, so the flare must come after it; the
  // next tick sets them back.
  if (eyesInstance) eyesInstance->sprite = flare;
}

// ---- the laser eyes -----------------------------------------------------------------------

void Eclipse::SpawnLaser::BeginMove() {
  Move::BeginMove();
  eng::GameObject* made = eng::Instantiate(eyes, &eclipse->gameObject());
  eyesInstance = made ? made->GetComponent<eng::SpriteRenderer>() : nullptr;
  if (auto* look = made ? made->GetComponent<Eyes>() : nullptr) look->eclipse = eclipse;
  if (eyesInstance) eyesInstance->color = {1, 1, 1, 0};
}

// The eyes fade in while the move waits, glow while it fires, flare on the tick of a launch
// and go when it ends.
void Eclipse::SpawnLaser::ActivationStepped() {
  // The timer can be below zero on the last step, which the clamp turns into full alpha. With
  // 0.125 s left of 0.5 the alpha is 0.75.
  if (eyesInstance) eyesInstance->color = {1, 1, 1, 1 - eng::Clamp01(activationTimer / activationTime)};
}

void Eclipse::SpawnLaser::IntervalStepped() {
  if (eyesInstance) eyesInstance->sprite = glowingEyes;
}

void Eclipse::SpawnLaser::Ending() {
  if (eyesInstance) eng::Destroy(&eyesInstance->gameObject());
  eyesInstance = nullptr;
}

// ---- reflection ---------------------------------------------------------------------------

void Eclipse::SpawnShadowNinja::Reflect(eng::Fields& f) {
  f("shadowNinjas", shadowNinjas);
  f("effect", effect);
  ReflectTiming(f);
}

void Eclipse::SummonSword::Reflect(eng::Fields& f) {
  f("sword", sword);
  ReflectTiming(f);
}

void Eclipse::SummonSkyBeam::Reflect(eng::Fields& f) {
  f("skyBeam", skyBeam);
  ReflectTiming(f);
}

void Eclipse::SpawnLaser::Reflect(eng::Fields& f) {
  f("laser", laser);
  ReflectTiming(f);
  f("glowingEyes", glowingEyes);
  f("flare", flare);
  f("eyes", eyes);
  f.State("eyesInstance", eyesInstance);
}

void Eclipse::Reflect(eng::Fields& f) {
  Ninja::Reflect(f);
  f("spawnShadowNinja", spawnShadowNinja);
  f("summonSword", summonSword);
  f("summonSkyBeam", summonSkyBeam);
  f("spawnLaser", spawnLaser);
  f.StateValue("currentMove", CurrentMoveName());
}
