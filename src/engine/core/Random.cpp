#include "engine/core/Random.h"

namespace eng {

std::mt19937_64& Random::Engine() {
  static std::mt19937_64 generator(0x7117b1adeULL);
  return generator;
}

void Random::Seed(uint64_t seed) { Engine().seed(seed); }

// Own arithmetic instead of std distributions keeps sequences the same on every standard library.
float Random::Value() {
  uint64_t bits = Engine()() >> 40;  // 24 random bits
  return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(Engine()() % span));
}

uint64_t Random::StateDigest() {
  std::mt19937_64 copy = Engine();
  return copy() ^ (copy() << 1);
}

}  // namespace eng
