#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace eng {

TB_REGISTER_COMPONENT(ParticleSystem);

float ParticleSystem::SizeOf(const Particle& p) const {
  return LerpUnclamped(startSize, endSize, lifetime > 0 ? p.age / lifetime : 1.0f);
}

void ParticleSystem::Emit(int count) {
  const bool world = simulationSpace == Space::world;
  const Affine2 matrix = transform().WorldMatrix();
  const int limit = std::min(maxParticles, MAX_PARTICLES);
  // Room for all of them at the first burst, so that later bursts never allocate.
  if (limit > 0 && particles_.capacity() < static_cast<size_t>(limit)) particles_.reserve(limit);
  for (int i = 0; i < count && ParticleCount() < limit; ++i) {
    Vec2 direction = Rotate({0, 1}, Random::Range(-spreadAngle * 0.5f, spreadAngle * 0.5f));
    if (world) direction = matrix.ApplyVector(direction).Normalized();
    particles_.push_back({world ? transform().Position().XY() : Vec2{}, direction * speed, 0});
  }
}

void ParticleSystem::Update() {
  float dt = Time::DeltaTime();
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
  if (!emitting) {
    pendingEmission_ = 0;
    return;
  }
  // Capped before the conversion: a huge rate would not fit the count, and what cannot be
  // shown would only pile up.
  pendingEmission_ = std::min(pendingEmission_ + std::clamp(rate, 0.0f, MAX_RATE) * dt, float{MAX_PARTICLES});
  // A little slack so that rounding in the sum does not hold a due particle back a frame.
  int due = static_cast<int>(std::floor(pendingEmission_ + 1e-4f));
  pendingEmission_ -= static_cast<float>(due);
  Emit(due);
}

void ParticleSystem::Reflect(Fields& f) {
  f("emitting", emitting);
  f("startColor", startColor);
  f("rate", rate);
  f("lifetime", lifetime);
  f("speed", speed);
  f("spreadAngle", spreadAngle);
  f("gravity", gravity);
  f("startSize", startSize);
  f("endSize", endSize);
  f("maxParticles", maxParticles);
  f("sprite", sprite);
  f.Enum("simulationSpace", simulationSpace, {"world", "local"});
  f.StateValue("particleCount", ParticleCount());
}

}  // namespace eng
