#pragma once
#include "engine/core/GameObject.h"
#include "match/BackKey.h"
#include "match/FightResult.h"
#include "match/FightSetup.h"
#include "progression/Wallet.h"

namespace test {

/// The pieces of the running game's record that the boot scene makes, on one object.
inline void AddGamePieces(eng::GameObject& object) {
  object.AddComponent<FightSetup>();
  object.AddComponent<FightResult>();
  object.AddComponent<BackKey>();
  object.AddComponent<Wallet>();
}

}  // namespace test
