#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class RectTransform;
}
class Refusal;
class TopBar;
class UpgradeButton;

/// The armory's answers to an upgrade: the currency bar counts down after a purchase, and a
/// press without enough silver is refused with the reason and a shake of the price.
class UpgradeFeedback : public eng::Component {
  TB_COMPONENT(UpgradeFeedback)
 public:
  eng::Ref<UpgradeButton> upgradeButton;
  eng::Ref<Refusal> refusal;
  eng::Ref<eng::RectTransform> price;  ///< shakes on a refusal
  eng::Ref<TopBar> topBar;             ///< empty: the scene's currency bar
  std::string notEnoughString = "Not enough silver";

  void Start() override;
  void Reflect(eng::Fields& f) override;
};
