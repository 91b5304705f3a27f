#pragma once
#include <string>

#include "ads/AdWindows.h"
#include "engine/core/Component.h"

/// Starts the advert service once per run, with this platform's game id, and carries the run's
/// advert windows.
class AdInitialise : public eng::Component {
  TB_COMPONENT(AdInitialise)

 public:
  std::string androidGameId;  ///< the advert service's game id on Android (and the desktop)
  std::string iosGameId;      ///< ... on iOS
  bool testMode = false;      ///< ask the service for test adverts
  AdWindows windows;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
};
