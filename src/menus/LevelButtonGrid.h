#pragma once
#include <vector>

#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"

class LevelManager;

/// One page of the level select: clones a button for each of the page's levels that the level
/// list holds, named "Level N" and labelled with the number, into the grid it sits on.
class LevelButtonGrid : public eng::Component {
  TB_COMPONENT(LevelButtonGrid)
 public:
  eng::TemplateRef button;  ///< one level's button, a LevelSelectButton with a "Label" Text
  int firstLevel = 1;       ///< the page's first level; a negative one counts the hardcore chain down
  int levelCount = 15;      ///< levels on the page

  void Start() override;
  void Reflect(eng::Fields& f) override;

 private:
  /// The page's levels in the list, in the order they are played.
  std::vector<int> PageLevels(const LevelManager& levels) const;
};
