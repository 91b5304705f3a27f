#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "menus/BoxOpener.h"

namespace eng {
class RectTransform;
class Text;
}  // namespace eng
class Refusal;

/// One box kind on sale in the box menu, with its gold price.
class BoxTile : public eng::Component {
  TB_COMPONENT(BoxTile)

 public:
  std::string BoxOpenerName = "OpenBox";  ///< the box-opening scene
  BoxOpener::BoxRarity rarity = BoxOpener::BoxRarity::regular;
  eng::Ref<eng::Text> goldText;
  eng::Ref<eng::RectTransform> price;  ///< shakes when the gold falls short
  eng::Ref<Refusal> refusal;           ///< the screen's answer to a box the gold does not cover
  std::string notEnoughString = "Not enough gold";

  /// Buys the box when the gold suffices: records its kind and opens it. Otherwise it says no
  /// and nothing changes.
  void ButtonPress();

  void Reflect(eng::Fields& f) override;
  void Start() override;

 private:
  float cost = 0;  // gold, set on the first frame
};
