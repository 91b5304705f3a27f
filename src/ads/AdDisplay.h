#pragma once
#include "engine/core/Component.h"

struct AdWindows;

/// Offers an interstitial when its scene opens: at most one per window of displayTimeSeconds of
/// real time since start-up, none in the first window, only while adverts are on, and only over
/// a local network (a window whose chance fell on carrier data is used up all the same).
class AdDisplay : public eng::Component {
  TB_COMPONENT(AdDisplay)

 public:
  void Reflect(eng::Fields& f) override;
  void Start() override;

 private:
  static int Window(const AdWindows& windows);
};
