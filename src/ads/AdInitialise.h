#pragma once
#include <string>

#include "engine/core/Component.h"

/// Starts the advert service once per run, with this platform's game id.
class AdInitialise : public eng::Component {
  TB_COMPONENT(AdInitialise)

 public:
  std::string androidGameId;  ///< the advert service's game id on Android (and the desktop)
  std::string iosGameId;      ///< ... on iOS
  bool testMode = false;      ///< ask the service for test adverts

  void Reflect(eng::Fields& f) override;
  void Start() override;
};
