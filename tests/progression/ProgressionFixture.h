#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Services.h"
#include "engine/core/UtcClock.h"
#include "engine/net/Reachability.h"
#include "engine/prefs/Prefs.h"
#include "match/GamePieces.h"
#include "progression/LevelManager.h"
#include "progression/LevelMetadataManager.h"
#include "progression/SaveGame.h"
#include "progression/SuitManager.h"
#include "progression/TimeServerSettings.h"
#include "progression/Wallet.h"
#include "progression/WeaponManager.h"

namespace test {

using Rarity = WeaponManager::Rarity;
using WeaponInfo = WeaponManager::WeaponInfo;
using SuitInfo = SuitManager::SuitInfo;

inline WeaponInfo Weapon(int id, const std::string& name, Rarity rarity) {
  WeaponInfo weapon;
  weapon.identifier = id;
  weapon.name = name;
  weapon.rarity = rarity;
  return weapon;
}

inline SuitInfo Suit(int id) {
  SuitInfo suit;
  suit.identifier = id;
  suit.name = "suit " + std::to_string(id);
  return suit;
}

template <class Row>
std::vector<int> Ids(const std::vector<Row>& rows) {
  std::vector<int> ids;
  for (const Row& row : rows) ids.push_back(row.identifier);
  return ids;
}

/// A headless engine whose preferences live in a temporary folder, so a test can restart the
/// game and see what reached the file. Builds the boot singletons the save data needs.
class ProgressionFixture : public EngineFixture {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "tiltblade-save-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dataDir = pattern;
    StartPersistentEngine();
  }
  void TearDown() override {
    engine.reset();
    eng::UtcClock::SetNowOverride(std::nullopt);
    eng::Reachability::SetOverride(std::nullopt);
    std::filesystem::remove_all(dataDir);
  }

  void StartPersistentEngine() { StartEngine(TILTBLADE_SOURCE_DIR, dataDir); }

  /// Adds a component whose fields are set before it wakes, as data would set them.
  template <class T, class Setup>
  T* AddConfigured(eng::GameObject* object, Setup setup) {
    const bool wasActive = object->ActiveSelf();
    object->SetActive(false);
    T* component = object->AddComponent<T>();
    setup(*component);
    object->SetActive(wasActive);
    return component;
  }

  /// Every piece the boot scene makes, with small catalogues (and no levels), and the first
  /// frame in which the save loads.
  void StartGame() {
    eng::GameObject* boot = Create("Boot");
    AddGamePieces(*boot);
    AddConfigured<WeaponManager>(boot, [this](WeaponManager& m) { m.allWeapons = weapons; });
    AddConfigured<SuitManager>(boot, [this](SuitManager& m) { m.allSuits = suits; });
    boot->AddComponent<LevelManager>();
    boot->AddComponent<LevelMetadataManager>();
    boot->AddComponent<TimeServerSettings>();
    boot->AddComponent<SaveGame>();
    Frames(1);
  }

  /// The boot singletons as the game ships them, with the real catalogues.
  void StartShippedGame() {
    AddGamePieces(*Create("Game"));
    ASSERT_NE(eng::Instantiate(eng::LoadTemplate("progression/singletons")), nullptr);
    Frames(1);
  }

  /// Ends the run and starts the game again on the same store.
  void Restart() {
    StartPersistentEngine();
    StartGame();
  }

  eng::Prefs& Store() { return engine->prefs(); }
  SaveGame& Save() { return eng::Service<SaveGame>::Get(); }
  FightSetup& NextFight() { return eng::Service<FightSetup>::Get(); }
  FightResult& Result() { return eng::Service<FightResult>::Get(); }
  Wallet& Funds() { return eng::Service<Wallet>::Get(); }

  std::filesystem::path dataDir;
  std::vector<WeaponInfo> weapons{Weapon(0, "katana", Rarity::common), Weapon(1, "nunchaku", Rarity::rare),
                                  Weapon(2, "bo staff", Rarity::epic), Weapon(3, "scythe", Rarity::boss)};
  std::vector<SuitInfo> suits{Suit(0), Suit(1), Suit(2), Suit(3), Suit(4)};
};

}  // namespace test
