/*
 * Publishes the run's advert windows as a service, then starts the advert service for the platform
 * it was built for.
 */
#include "ads/AdInitialise.h"

#include "engine/ads/AdService.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Services.h"
#include "engine/runtime/Engine.h"

TB_REGISTER_COMPONENT(AdInitialise);

void AdInitialise::Reflect(eng::Fields& f) {
  f("androidGameId", androidGameId);
  f("iosGameId", iosGameId);
  f("testMode", testMode);
}

void AdInitialise::Awake() { eng::Service<AdWindows>::Provide(&windows, *this); }

void AdInitialise::Start() {
  SetEnabled(false);
  eng::AdService& ads = eng::Engine::Current().ads();
  // Loading the scene again finds the service already initialised and leaves it alone.
  if (!ads.IsSupported() || ads.IsInitialized()) return;
#if defined(__APPLE__)
  ads.Initialize(iosGameId, testMode);
#else
  ads.Initialize(androidGameId, testMode);
#endif
}
