#pragma once
#include <functional>
#include <string>

namespace eng {

/// How a shown advert ended.
enum class AdShowResult { finished, skipped, failed };

/// The advert service the game talks to. The shipped one is drawn by the game itself.
class AdService {
 public:
  virtual ~AdService() = default;
  virtual bool IsSupported() const = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize(const std::string& gameId, bool testMode) = 0;
  virtual bool IsReady(const std::string& placement) const = 0;
  /// A full-screen advert the player closes.
  virtual void ShowInterstitial() = 0;
  /// A named placement ("rewardedVideo"); onDone runs once with how it ended.
  virtual void Show(const std::string& placement, std::function<void(AdShowResult)> onDone) = 0;
  /// True while an advert covers the screen.
  virtual bool IsShowing() const = 0;
};

}  // namespace eng
