/*
 * Boots the engine and then looks up, one by one, the services the game needs. The first one
 * missing stops the start with a DataError that names the boot scene's file, so a faulty scene
 * fails here and not later in play.
 */
#include "app/BootGame.h"

#include <string>

#include "ads/AdWindows.h"
#include "engine/core/DataError.h"
#include "engine/core/Services.h"
#include "engine/runtime/Engine.h"
#include "match/BackKey.h"
#include "match/FightResult.h"
#include "match/FightSetup.h"
#include "progression/LevelManager.h"
#include "progression/LevelMetadataManager.h"
#include "progression/SaveGame.h"
#include "progression/SuitManager.h"
#include "progression/TimeServerSettings.h"
#include "progression/Wallet.h"
#include "progression/WeaponManager.h"

namespace {

// The lookup goes by type; name serves only the message, so it can be the component a scene author
// would look for, as with AdInitialise for AdWindows.
template <class Piece>
void Require(eng::Engine& engine, const char* name) {
  if (eng::Service<Piece>::Find() != nullptr) return;
  const std::string file = engine.content().Describe(engine.content().ScenePath(engine.Options().bootScene));
  throw eng::DataError(file, "", std::string("the boot scene makes no ") + name + ", which the game needs");
}

}  // namespace

void BootGame(eng::Engine& engine) {
  // This has to come first, since the checks below look for what the boot scene has made.
  engine.Boot();
  if (!eng::SceneExists(engine.Options().bootScene)) return;  // content for the engine alone
  Require<FightSetup>(engine, "FightSetup");
  Require<FightResult>(engine, "FightResult");
  Require<BackKey>(engine, "BackKey");
  Require<Wallet>(engine, "Wallet");
  Require<SaveGame>(engine, "SaveGame");
  Require<WeaponManager>(engine, "WeaponManager");
  Require<SuitManager>(engine, "SuitManager");
  Require<LevelManager>(engine, "LevelManager");
  Require<LevelMetadataManager>(engine, "LevelMetadataManager");
  Require<TimeServerSettings>(engine, "TimeServerSettings");
  Require<AdWindows>(engine, "AdInitialise (the advert windows)");
}
