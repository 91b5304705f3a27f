#include "ads/AdDisplay.h"

#include "engine/ads/AdService.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/net/Reachability.h"
#include "engine/runtime/Engine.h"
#include "progression/SaveGame.h"

TB_REGISTER_COMPONENT(AdDisplay);

void AdDisplay::Reflect(eng::Fields& f) {
  f.StateValue("displayTimeSeconds", displayTimeSeconds);
  f.StateValue("timesDisplayed", timesDisplayed);
}

int AdDisplay::Window() {
  const auto seconds = static_cast<long long>(eng::Time::RealtimeSinceStartup());
  return static_cast<int>(seconds / displayTimeSeconds);
}

void AdDisplay::Start() {
  SetEnabled(false);
  const SaveGame* save = SaveGame::Instance();
  if (Window() <= timesDisplayed || save == nullptr || !save->adsOn) return;
  timesDisplayed = Window();
  if (eng::Reachability::Query() == eng::NetworkReachability::reachableViaLocalAreaNetwork) {
    eng::Engine::Current().ads().ShowInterstitial();
  }
}
