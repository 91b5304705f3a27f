#pragma once
#include <functional>
#include <string>

#include "engine/ads/AdService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {

/// The shipped advert service: our own full-screen cards, drawn by the game from the templates
/// ads/house_interstitial and ads/house_rewarded. Nothing leaves the machine.
class HouseAdService : public AdService {
 public:
  static constexpr const char* INTERSTITIAL_TEMPLATE = "ads/house_interstitial";
  static constexpr const char* REWARDED_TEMPLATE = "ads/house_rewarded";

  bool IsSupported() const override { return true; }
  bool IsInitialized() const override { return initialized_; }
  void Initialize(const std::string& gameId, bool testMode) override;
  bool IsReady(const std::string& placement) const override;
  void ShowInterstitial() override;
  void Show(const std::string& placement, std::function<void(AdShowResult)> onDone) override;
  bool IsShowing() const override { return static_cast<bool>(overlay_); }
  const std::string& GameId() const { return gameId_; }

  /// Called by the overlay when the player closes or skips it.
  void Finish(AdShowResult result);

 private:
  bool Open(const char* templateName, std::function<void(AdShowResult)> onDone);

  bool initialized_ = false;
  std::string gameId_;
  Ref<GameObject> overlay_;
  std::function<void(AdShowResult)> onDone_;
};

}  // namespace eng
