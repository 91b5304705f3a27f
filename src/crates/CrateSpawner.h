#pragma once
#include <deque>
#include <utility>
#include <vector>

#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

class Crate;
class Ninja;

/// Drops power-up crates over the fighters at random intervals. The order is built once on the
/// first frame from shuffled passes over `crates`, never the same kind twice across the seam of
/// two passes, and repeats from its start once it has all dropped. Crates that nobody takes
/// would otherwise pile up for the rest of a long fight.
class CrateSpawner : public eng::Component {
  TB_COMPONENT(CrateSpawner)
 public:
  /// A crate was dropped; the match listens to it for the camera, shakes and time.
  eng::Signal<Crate&> dropped;

  std::vector<eng::Ref<Ninja>> ninjas;    ///< player 1's fighter, then player 2's, set by the match
  float minSpawnTime = 10;                ///< shortest interval between drops, s of game time
  float maxSpawnTime = 15;                ///< longest interval between drops, s
  std::vector<eng::TemplateRef> crates;   ///< the kinds that drop; one may stand more than once
  int crateSequenceLengthMultiplier = 1;  ///< shuffled passes over `crates` in the drop order
  float spawnRotation = 10;               ///< largest tilt of a new crate either way, degrees
  int maxCrates = 8;                      ///< crates on the field at most; a drop past it removes the oldest

  /// Shuffles the list in place: every order equally likely.
  template <class T>
  static void Shuffle(std::vector<T>& list);

  const std::vector<eng::TemplateRef>& Sequence() const { return crateSpawnSequence; }

  void Start() override;
  void Update() override;
  void Reflect(eng::Fields& f) override;

 private:
  void BuildSequence();
  void DrawNextSpawnTime();
  void Drop();
  float DropX() const;
  void MakeRoom();

  float timer = 0;          // s since the last drop, with the surplus carried over
  float nextSpawnTime = 0;  // s, length of the current interval
  int crateSpawnIndex = 0;  // crates dropped so far
  std::vector<eng::TemplateRef> crateSpawnSequence;
  std::deque<eng::Ref<Crate>> onField;  // dropped and still there, oldest first
};

template <class T>
void CrateSpawner::Shuffle(std::vector<T>& list) {
  for (int n = static_cast<int>(list.size()); n > 1;) {
    int k = eng::Random::Range(0, n);
    --n;
    std::swap(list[k], list[n]);
  }
}
