#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

/// What a won fight paid: gold, silver and the weapon it unlocked.
class GameOverEarningsDisplay : public eng::Component {
  TB_COMPONENT(GameOverEarningsDisplay)
 public:
  eng::Ref<eng::Text> gold;
  eng::Ref<eng::Text> silver;
  eng::Ref<eng::Text> weapon;
  std::string unlocked = " Unlocked!";

  void Start() override;
  void Reflect(eng::Fields& f) override;
};
