#pragma once
#include <cstdint>
#include <random>

namespace eng {

/// The one seedable generator behind the game's three random forms.
class Random {
 public:
  static void Seed(uint64_t seed);
  /// Uniform float in [0, 1].
  static float Value();
  /// Uniform float in the closed range [min, max].
  static float Range(float min, float max);
  /// Uniform int in [min, max), max excluded; min when the range is empty.
  static int Range(int min, int max);
  /// A fingerprint of the generator's state: equal states give equal digests (online peers
  /// compare them); reading it draws nothing.
  static uint64_t StateDigest();

 private:
  static std::mt19937_64& Engine();
};

}  // namespace eng
