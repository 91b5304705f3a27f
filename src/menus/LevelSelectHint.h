#pragma once
#include <string>

#include "engine/core/Component.h"

/// The level select's line for a player still learning: where to start on a fresh save, then
/// which level comes next; gone once every level is cleared. Sets the Text on its object.
class LevelSelectHint : public eng::Component {
  TB_COMPONENT(LevelSelectHint)
 public:
  std::string firstText = "Start with level 1: Master Hara is waiting at the dojo.";
  std::string nextText = "Level {level} is next: {name}.";  ///< {level} and {name} are filled in

  /// The line for a save that has cleared this many levels; empty when none is left.
  std::string HintFor(int cleared) const;

  void Start() override;
  void Reflect(eng::Fields& f) override;
};
