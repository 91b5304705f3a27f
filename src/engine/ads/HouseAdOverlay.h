#pragma once
#include "engine/ads/AdService.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {

class RectTransform;

/// The card of a house advert. A rewarded one plays for videoSeconds of real time with a
/// progress bar and a skip button, then offers close; an interstitial offers close at once.
class HouseAdOverlay : public Component {
  TB_COMPONENT(HouseAdOverlay)

 public:
  float videoSeconds = 0;          // 0: an interstitial
  Ref<RectTransform> progressBar;  // its horizontal scale shows how far the video is
  Ref<GameObject> skipButton;
  Ref<GameObject> closeButton;

  void Reflect(Fields& f) override;
  void Start() override;
  void Update() override;
  /// Ends the advert: finished once the video has run (or for an interstitial), else skipped.
  void Close();
  void Skip();
  bool VideoDone() const { return videoSeconds <= 0 || elapsed_ >= videoSeconds; }

 private:
  void ShowButtons();
  void Finish(AdShowResult result);
  float elapsed_ = 0;
};

}  // namespace eng
