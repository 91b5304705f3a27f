#pragma once
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <vector>

namespace eng {

/// Which fixtures may touch: a 32x32 layer matrix and ignored collider pairs.
/// Box2D consults this only when contacts are made or flagged, so changes must be followed
/// by a refilter of the fixtures concerned.
class CollisionRules final : public b2ContactFilter {
 public:
  static constexpr int LAYER_COUNT = 32;

  CollisionRules();
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  static bool ValidLayer(int layer) { return layer >= 0 && layer < LAYER_COUNT; }
  void SetLayersCollide(int a, int b, bool collide);
  bool LayersCollide(int a, int b) const;
  void SetPairIgnored(uint32_t colliderA, uint32_t colliderB, bool ignored);
  bool PairIgnored(uint32_t colliderA, uint32_t colliderB) const;
  /// Drops every ignore entry of a collider that is gone, so ids never pile up.
  void Forget(uint32_t collider);

 private:
  static uint64_t PairKey(uint32_t a, uint32_t b);
  std::array<uint32_t, LAYER_COUNT> collideMasks_;
  // Sorted. A handful of entries, switched on and off at every hurt: a list keeps its room
  // where a hashed set would allocate a node each time.
  std::vector<uint64_t> ignoredPairs_;
};

}  // namespace eng
