#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

/// The small game-over screen: shows the result of the last fight and offers it again, or home.
/// Stand-in: the full game-over screen (rewards, the next level) is not built yet.
class ResultScreen : public eng::Component {
  TB_COMPONENT(ResultScreen)
 public:
  eng::Ref<eng::Text> title;

  void Retry();
  void Home();

  void Start() override;
  void Reflect(eng::Fields& f) override;
};
