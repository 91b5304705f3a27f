/*
 * Builds the game-over screen from what the fight left in the shared FightSetup and FightResult.
 * Start spawns the win or loss object under this frame, then decides from the active level whether
 * OfferNextLevel swaps the retry button for a next-level one.
 */
#include "menus/GameOverFrame.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "match/FightResult.h"
#include "match/FightSetup.h"
#include "menus/LevelSelectButton.h"
#include "progression/LevelId.h"
#include "progression/SaveGame.h"

TB_REGISTER_COMPONENT(GameOverFrame);

void GameOverFrame::Start() {
  SetEnabled(false);
  const FightSetup& state = eng::Service<FightSetup>::Get();
  const GameOverPackage& package = eng::Service<FightResult>::Get().gameOverPackage;
  eng::Instantiate(package.won ? package.winObjectToSpawn : package.lossObjectToSpawn, &gameObject());
  const int level = state.activeLevel;
  // There is no level after the last one, in either chain.
  const int normal = LevelId::Normal(level);
  if (!package.won || normal == 0 || normal >= eng::Service<SaveGame>::Get().maxLevel) return;
  // The hardcore chain counts down, so after 3 comes 4 and after -3 comes -4.
  OfferNextLevel(level > 0 ? level + 1 : level - 1);
}

// The next-level button takes the retry button's place; its own lock rule runs on its first
// frame, and after the win the level is open.
void GameOverFrame::OfferNextLevel(int level) {
  if (!retryButton) return;
  eng::GameObject& retry = retryButton->gameObject();
  eng::GameObject* next = eng::Instantiate(nextButton, retry.transform().Parent());
  nextButtonInstance = next ? next->GetComponent<LevelSelectButton>() : nullptr;
  // The new button's Start reads levelID to choose its lock and badge, so the id must be set
  // before that runs.
  if (nextButtonInstance) nextButtonInstance->levelID = level;
  auto* place = retry.GetComponent<eng::RectTransform>();
  auto* rect = next ? next->GetComponent<eng::RectTransform>() : nullptr;
  // Both rects have the same parent, so the copied anchors and position are measured from the same
  // rectangle.
  if (place && rect) {
    rect->anchorMin = place->anchorMin;
    rect->anchorMax = place->anchorMax;
    rect->anchoredPosition = place->anchoredPosition;
  }
  // Goes last, because the parent and the place are read from the retry button above.
  eng::Destroy(&retry);
}

void GameOverFrame::Reflect(eng::Fields& f) {
  f("retryButton", retryButton);
  f("nextButton", nextButton);
  f.State("nextButtonInstance", nextButtonInstance);
}
