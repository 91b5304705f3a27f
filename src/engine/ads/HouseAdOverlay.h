#pragma once
#include <string>

#include "engine/ads/AdService.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {

class RectTransform;
class Text;

/// The card of a house advert. A rewarded one plays for videoSeconds of real time with a
/// progress bar, a countdown and a skip button, then offers close; an interstitial offers close
/// after closeDelay seconds, counted down on its card.
class HouseAdOverlay : public Component {
  TB_COMPONENT(HouseAdOverlay)

 public:
  float videoSeconds = 0;          // 0: an interstitial
  float closeDelay = 0;            // s of real time before an interstitial can be closed
  Ref<RectTransform> progressBar;  // its horizontal scale shows how far the video is
  Ref<GameObject> skipButton;
  Ref<GameObject> closeButton;
  Ref<Text> countdownText;  // the whole seconds left of the wait, after its prefix
  std::string countdownPrefix;

  void Reflect(Fields& f) override;
  void Start() override;
  void Update() override;
  /// Ends the advert as finished once its wait is over; before that it does nothing.
  void Close();
  void Skip();
  bool VideoDone() const { return videoSeconds <= 0 || elapsed_ >= videoSeconds; }
  /// Seconds to wait before the card can be closed as finished.
  float WaitSeconds() const { return videoSeconds > 0 ? videoSeconds : closeDelay; }
  bool WaitOver() const { return elapsed_ >= WaitSeconds(); }

 private:
  void ShowButtons();
  void Finish(AdShowResult result);
  float elapsed_ = 0;
};

}  // namespace eng
