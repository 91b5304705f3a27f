/*
 * Drops crates on a random timer, following a sequence that Start builds once. Update counts game
 * time and calls Drop, which picks the next kind, clears space through MakeRoom, and places the
 * crate above the fighters. Each new Crate is remembered in onField, oldest first, and announced
 * through the dropped signal so that listeners can connect to it.
 */
#include "crates/CrateSpawner.h"

#include <algorithm>

#include "crates/Crate.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/runtime/Engine.h"
#include "fighter/Ninja.h"

TB_REGISTER_COMPONENT(CrateSpawner);

void CrateSpawner::Start() {
  BuildSequence();
  DrawNextSpawnTime();
}

// Reversing a pass that would open with the kind the last pass closed on keeps the two apart.
void CrateSpawner::BuildSequence() {
  crateSpawnSequence.clear();
  for (int pass = 0; pass < crateSequenceLengthMultiplier; ++pass) {
    std::vector<eng::TemplateRef> copy = crates;
    Shuffle(copy);
    // With a last pass ending in C, a new pass C A B becomes B A C. Reading back() is valid
    // because an earlier pass has already added the same non-empty list.
    if (pass > 0 && !copy.empty() && copy.front().name == crateSpawnSequence.back().name)
      std::reverse(copy.begin(), copy.end());
    crateSpawnSequence.insert(crateSpawnSequence.end(), copy.begin(), copy.end());
  }
}

void CrateSpawner::DrawNextSpawnTime() { nextSpawnTime = eng::Random::Range(minSpawnTime, maxSpawnTime); }

void CrateSpawner::Update() {
  timer += eng::Time::DeltaTime();
  if (timer < nextSpawnTime) return;
  // Subtract the old interval before drawing a new one: a timer of 10.02 against 10 starts the
  // next wait at 0.02.
  timer -= nextSpawnTime;
  DrawNextSpawnTime();
  Drop();
}

void CrateSpawner::Drop() {
  if (crateSpawnSequence.empty()) return;
  // The index keeps growing and wraps by the remainder; the check above keeps the divisor from
  // being zero.
  const eng::TemplateRef& kind = crateSpawnSequence[crateSpawnIndex % crateSpawnSequence.size()];
  float tilt = eng::Random::Range(-spawnRotation, spawnRotation);
  // Room is made before the new crate exists: with a limit of 8 and 8 on the field, one goes and
  // the drop restores 8.
  MakeRoom();
  eng::GameObject* crate = eng::Instantiate(kind, eng::Vec3(DropX(), transform().Position().y, 0), tilt);
  ++crateSpawnIndex;
  auto* component = crate ? crate->GetComponent<Crate>() : nullptr;
  if (!component) return;
  onField.emplace_back(component);
  dropped.Emit(*component);
}

// Taken and exploded crates are gone by themselves; the oldest of the rest goes to make room.
void CrateSpawner::MakeRoom() {
  // Crates awaiting destruction still have a live reference, and counting them would push out one
  // too many.
  std::erase_if(onField, [](const eng::Ref<Crate>& crate) { return !crate || crate->gameObject().DestroyPending(); });
  while (!onField.empty() && static_cast<int>(onField.size()) >= std::max(maxCrates, 1)) {
    eng::Destroy(&onField.front()->gameObject());
    onField.pop_front();
  }
}

// Over the middle of the fighters; over the spawner itself while it has none.
float CrateSpawner::DropX() const {
  float sum = 0;
  int count = 0;
  for (const auto& ninja : ninjas)
    if (ninja) {
      sum += ninja->transform().Position().x;
      ++count;
    }
  // Fighters that are gone are left out of the mean; two at -4 and 10 give 3.
  return count > 0 ? sum / count : transform().Position().x;
}

void CrateSpawner::Reflect(eng::Fields& f) {
  f.State("ninjas", ninjas);
  f("minSpawnTime", minSpawnTime);
  f("maxSpawnTime", maxSpawnTime);
  f("crates", crates);
  f("crateSequenceLengthMultiplier", crateSequenceLengthMultiplier);
  f("spawnRotation", spawnRotation);
  f("maxCrates", maxCrates);
  f.State("timer", timer);
  f.State("nextSpawnTime", nextSpawnTime);
  f.State("crateSpawnIndex", crateSpawnIndex);
  f.State("crateSpawnSequence", crateSpawnSequence);
}
