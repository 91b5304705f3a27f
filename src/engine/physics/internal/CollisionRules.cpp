/*
 * Answers Box2D's question whether two fixtures may collide: their layers must allow it and their
 * collider pair must not be ignored. Both rules are symmetric, so the order of the arguments never
 * matters.
 */
#include "engine/physics/internal/CollisionRules.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/internal/Box2DConvert.h"

namespace eng {

CollisionRules::CollisionRules() { collideMasks_.fill(0xFFFFFFFFu); }

// The smaller id fills the high half, so ids 7 and 3 give 0x0000000300000007 in either order. The
// cast must come before the shift, as a 32-bit value cannot be shifted by 32.
uint64_t CollisionRules::PairKey(uint32_t a, uint32_t b) {
  return (static_cast<uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
}

bool CollisionRules::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  const Collider2D& colliderA = ColliderOf(*a);
  const Collider2D& colliderB = ColliderOf(*b);
  return LayersCollide(colliderA.gameObject().Layer(), colliderB.gameObject().Layer()) &&
         !PairIgnored(colliderA.Id(), colliderB.Id());
}

void CollisionRules::SetLayersCollide(int a, int b, bool collide) {
  if (!ValidLayer(a) || !ValidLayer(b)) return;
  const uint32_t bitA = 1u << a, bitB = 1u << b;
  // Both rows change together because LayersCollide reads only row a.
  collideMasks_[a] = collide ? (collideMasks_[a] | bitB) : (collideMasks_[a] & ~bitB);
  collideMasks_[b] = collide ? (collideMasks_[b] | bitA) : (collideMasks_[b] & ~bitA);
}

bool CollisionRules::LayersCollide(int a, int b) const {
  // Layers out of range collide with everything, and the shift below stays under 32.
  if (!ValidLayer(a) || !ValidLayer(b)) return true;
  return (collideMasks_[a] >> b) & 1u;
}

void CollisionRules::SetPairIgnored(uint32_t colliderA, uint32_t colliderB, bool ignored) {
  const uint64_t key = PairKey(colliderA, colliderB);
  // One search gives both the match and the insertion point that keeps the list sorted for
  // PairIgnored; repeating a call changes nothing.
  auto at = std::lower_bound(ignoredPairs_.begin(), ignoredPairs_.end(), key);
  const bool listed = at != ignoredPairs_.end() && *at == key;
  if (ignored && !listed) ignoredPairs_.insert(at, key);
  if (!ignored && listed) ignoredPairs_.erase(at);
}

bool CollisionRules::PairIgnored(uint32_t colliderA, uint32_t colliderB) const {
  return !ignoredPairs_.empty() &&
         std::binary_search(ignoredPairs_.begin(), ignoredPairs_.end(), PairKey(colliderA, colliderB));
}

void CollisionRules::Forget(uint32_t collider) {
  // The id may sit in either half of a key, so the whole list is scanned; the rest keeps its
  // order.
  std::erase_if(ignoredPairs_, [collider](uint64_t key) {
    return static_cast<uint32_t>(key >> 32) == collider || static_cast<uint32_t>(key) == collider;
  });
}

}  // namespace eng
