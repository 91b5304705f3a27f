#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "menus/BoxOpener.h"

namespace eng {
class Text;
}

/// One box kind on sale in the box menu, with its gold price.
class BoxTile : public eng::Component {
  TB_COMPONENT(BoxTile)

 public:
  std::string BoxOpenerName = "OpenBox";  ///< the box-opening scene
  BoxOpener::BoxRarity rarity = BoxOpener::BoxRarity::regular;
  eng::Ref<eng::Text> goldText;

  /// Buys the box when the gold suffices: records its kind and opens it. Otherwise nothing.
  void ButtonPress();

  void Reflect(eng::Fields& f) override;
  void Start() override;

 private:
  float cost = 0;  // gold, set on the first frame
};
