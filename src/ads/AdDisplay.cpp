/*
 * Decides once per scene opening whether to show an interstitial. Start compares the number of the
 * current window with the last used one in the run's shared AdWindows record, which Reflect also
 * reports when a record is provided.
 */
#include "ads/AdDisplay.h"

#include "ads/AdWindows.h"
#include "engine/ads/AdService.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/net/Reachability.h"
#include "engine/runtime/Engine.h"
#include "progression/SaveGame.h"

TB_REGISTER_COMPONENT(AdDisplay);

void AdDisplay::Reflect(eng::Fields& f) {
  if (const AdWindows* windows = eng::Service<AdWindows>::Find()) {
    f.StateValue("displayTimeSeconds", windows->displayTimeSeconds);
    f.StateValue("timesDisplayed", windows->timesDisplayed);
  }
}

int AdDisplay::Window(const AdWindows& windows) {
  const auto seconds = static_cast<long long>(eng::Time::RealtimeSinceStartup());
  return static_cast<int>(seconds / windows.displayTimeSeconds);
}

void AdDisplay::Start() {
  SetEnabled(false);
  AdWindows& windows = eng::Service<AdWindows>::Get();
  // With 300 s windows, 299 s gives window 0 and shows nothing, while 650 s gives window 2.
  // Windows passed over are not saved up.
  if (Window(windows) <= windows.timesDisplayed || !eng::Service<SaveGame>::Get().adsOn) return;
  windows.timesDisplayed = Window(windows);
  if (eng::Reachability::Query() == eng::NetworkReachability::reachableViaLocalAreaNetwork) {
    eng::Engine::Current().ads().ShowInterstitial();
  }
}
