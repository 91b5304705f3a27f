/*
 * Counts real time on an advert card and keeps its progress bar, countdown and buttons in step
 * with it. Close and Skip, which Reflect registers as named actions, end the advert through the
 * service, which then destroys the card and reports the result.
 */
#include "engine/ads/HouseAdOverlay.h"

#include <cmath>

#include "engine/ads/HouseAdService.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {

TB_REGISTER_COMPONENT(HouseAdOverlay);

void HouseAdOverlay::Reflect(Fields& f) {
  f("videoSeconds", videoSeconds);
  f("progressBar", progressBar);
  f("skipButton", skipButton);
  f("closeButton", closeButton);
  f("closeDelay", closeDelay);
  f("countdownText", countdownText);
  f("countdownPrefix", countdownPrefix);
  f.State("elapsed", elapsed_);
  f.Action("Close", &HouseAdOverlay::Close);
  f.Action("Skip", &HouseAdOverlay::Skip);
}

void HouseAdOverlay::Start() { ShowButtons(); }

void HouseAdOverlay::Update() {
  // Real time: adverts run while the game may be paused.
  if (!WaitOver()) elapsed_ += Time::UnscaledDeltaTime();
  // An interstitial has no video length, so its bar stands full instead of dividing by zero.
  if (progressBar) progressBar->SetScale({videoSeconds > 0 ? Clamp01(elapsed_ / videoSeconds) : 1.0f, 1});
  ShowButtons();
}

void HouseAdOverlay::ShowButtons() {
  if (skipButton) skipButton->SetActive(!VideoDone());
  if (closeButton) closeButton->SetActive(WaitOver());
  if (countdownText) {
    // Rounding up shows 2.1 s as 3, so the count never reads 0 while the wait lasts.
    const int left = static_cast<int>(std::ceil(WaitSeconds() - elapsed_));
    countdownText->text = WaitOver() ? "" : countdownPrefix + std::to_string(left);
  }
}

void HouseAdOverlay::Close() {
  if (!WaitOver()) return;  // an interstitial stays for its short count
  Finish(AdShowResult::finished);
}

void HouseAdOverlay::Skip() { Finish(AdShowResult::skipped); }

void HouseAdOverlay::Finish(AdShowResult result) {
  // Finish belongs to the house service alone; with another service registered nothing happens
  // here.
  if (auto* house = dynamic_cast<HouseAdService*>(&Service<AdService>::Get())) house->Finish(result);
}

}  // namespace eng
