#pragma once
#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Button;
}
class LevelSelectButton;

/// The game-over screen's frame: shows what the menu that started the fight chose for a win or
/// a loss, and after a won campaign level that is not the last one it offers the next level in
/// place of the retry button.
class GameOverFrame : public eng::Component {
  TB_COMPONENT(GameOverFrame)
 public:
  eng::Ref<eng::Button> retryButton;
  eng::TemplateRef nextButton;  ///< a LevelSelectButton

  LevelSelectButton* NextButton() const { return nextButtonInstance.Get(); }

  void Start() override;
  void Reflect(eng::Fields& f) override;

 private:
  void OfferNextLevel(int level);

  eng::Ref<LevelSelectButton> nextButtonInstance;
};
