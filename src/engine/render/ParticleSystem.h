#pragma once
#include <vector>

#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

/// Emits short-lived particles from its object along the object's up direction. Simulated on
/// game time in Update (headless runs too); drawn by the renderer after the sprites.
class ParticleSystem : public Component {
  TB_COMPONENT(ParticleSystem)
 public:
  /// world: particles stay where they were emitted; local: they move with the object.
  enum class Space { world, local };
  struct Particle {
    Vec2 position;  // in world units, or in the object's frame for local space
    Vec2 velocity;
    float age = 0;
  };

  /// Whatever the data says: more would cost memory and time and show nothing new.
  static constexpr int MAX_PARTICLES = 10000;
  static constexpr float MAX_RATE = 10000;

  bool emitting = true;
  Color startColor;
  float rate = 10;         // particles per second while emitting, at most MAX_RATE
  float lifetime = 1;      // seconds
  float speed = 2;         // world units per second at emission
  float spreadAngle = 30;  // full width in degrees of the cone around the up direction
  float gravity = 0;       // pull along -y (the object's -y in local space), units per second squared
  float startSize = 0.2f;  // world units
  float endSize = 0.2f;
  int maxParticles = 100;  // live at once, at most MAX_PARTICLES
  SpriteRef sprite;        // none: plain squares
  Space simulationSpace = Space::world;

  /// Emits at once, up to maxParticles live ones.
  void Emit(int count);
  void Clear() { particles_.clear(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& Particles() const { return particles_; }
  float SizeOf(const Particle& p) const;

  void Update() override;
  void Reflect(Fields& f) override;

 private:
  std::vector<Particle> particles_;
  float pendingEmission_ = 0;
};

}  // namespace eng
