#pragma once
#include "engine/core/Component.h"

/// Offers an interstitial when its scene opens: at most one per window of displayTimeSeconds of
/// real time since start-up, none in the first window, only while adverts are on, and only over
/// a local network (a window whose chance fell on carrier data is used up all the same).
class AdDisplay : public eng::Component {
  TB_COMPONENT(AdDisplay)

 public:
  static inline int displayTimeSeconds = 300;  ///< length of one advert window, s of real time
  static inline int timesDisplayed = 0;        ///< the last window whose chance was used

  void Reflect(eng::Fields& f) override;
  void Start() override;

 private:
  static int Window();
};
