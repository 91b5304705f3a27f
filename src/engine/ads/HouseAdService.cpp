/*
 * Shows one advert card at a time and reports how it ended. Show and ShowInterstitial both go
 * through Open, which creates the card and stores the callback. The card later calls Finish, which
 * destroys it, frees the slot and runs the callback.
 */
#include "engine/ads/HouseAdService.h"

#include <filesystem>

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Services.h"

namespace eng {

// Our own cards look the same in test mode.
void HouseAdService::Initialize(const std::string& gameId, bool /*testMode*/) {
  gameId_ = gameId;
  initialized_ = true;
}

bool HouseAdService::IsReady(const std::string&) const {
  return initialized_ && !overlay_ && std::filesystem::exists(Service<Content>::Get().TemplatePath(REWARDED_TEMPLATE));
}

void HouseAdService::ShowInterstitial() { Open(INTERSTITIAL_TEMPLATE, nullptr); }

void HouseAdService::Show(const std::string& placement, std::function<void(AdShowResult)> onDone) {
  if (!initialized_ || overlay_) {
    LogWarning("advert \"" + placement + "\" not shown: " + (overlay_ ? "another one is showing" : "not initialised"));
    if (onDone) onDone(AdShowResult::failed);
    return;
  }
  Open(REWARDED_TEMPLATE, std::move(onDone));
}

bool HouseAdService::Open(const char* templateName, std::function<void(AdShowResult)> onDone) {
  // A null overlay covers three cases: not initialised, another card showing, or no object made
  // from the template. The callback then hears of the failure before Open returns.
  GameObject* overlay = initialized_ && !overlay_ ? Instantiate(LoadTemplate(templateName)) : nullptr;
  if (!overlay) {
    if (onDone) onDone(AdShowResult::failed);
    return false;
  }
  DontDestroyOnLoad(overlay);  // an advert outlives the scene change that may start behind it
  overlay_ = overlay;
  onDone_ = std::move(onDone);
  return true;
}

void HouseAdService::Finish(AdShowResult result) {
  if (overlay_) Destroy(overlay_.Get());
  // Slot and callback are cleared before the call, so the callback can open another advert at
  // once.
  overlay_.Reset();
  auto done = std::move(onDone_);
  onDone_ = nullptr;
  if (done) done(result);
}

}  // namespace eng
