#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

/// The game-over screen's title: the result banner of the fight.
class GameOverTitle : public eng::Component {
  TB_COMPONENT(GameOverTitle)
 public:
  eng::Ref<eng::Text> text;  ///< the text on the title's own object when unset

  void Start() override;
  void Reflect(eng::Fields& f) override;
};
