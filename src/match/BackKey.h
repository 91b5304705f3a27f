#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

/// The back key, alive for the whole run: a phone's back key leads to backScene and quits from
/// there. Escape on a keyboard pauses and resumes a fight, leads from other screens to
/// backScene, and there asks before quitting when something listens to quitAsked.
class BackKey : public eng::Component {
  TB_COMPONENT(BackKey)
 public:
  std::string backScene = "Home";
  /// Escape on the home screen; the screen's quit question listens.
  eng::Signal<> quitAsked;

  void Awake() override;
  void Update() override;
  void Reflect(eng::Fields& f) override;
};
