#pragma once
#include <string>
#include <vector>

#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"

/// The go button of the quick match: commits the set-up, fills the rewards of a win and loads
/// a fight scene drawn from the list. Scenes the content does not hold are never drawn.
class P1GoButton : public eng::Component {
  TB_COMPONENT(P1GoButton)
 public:
  std::vector<std::string> sceneNames;  ///< the arenas to draw from
  eng::TemplateRef winObject;           ///< handed to the game-over screen
  eng::TemplateRef loseObject;

  void LoadLevel();

  void Start() override { SetEnabled(false); }
  void Reflect(eng::Fields& f) override;
};
