#include "match/ReplayButton.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/platform/ReplayRecorder.h"
#include "engine/runtime/Engine.h"
#include "match/GameState.h"

TB_REGISTER_COMPONENT(ReplayButton);

namespace {

const std::filesystem::path* LastReplay() {
  eng::ReplayRecorder* recorder = eng::Engine::Current().recorder();
  return recorder && !recorder->LastWritten().empty() ? &recorder->LastWritten() : nullptr;
}

/// Puts back what the screen and its buttons read from the game state (the result shown, the
/// set-up Retry fights again, the level Next leads to) once the game booted again after the
/// replay; the saved game comes back from the store.
std::function<void()> RestoreLater(const GameState& state) {
  return [sides = state.sides, package = state.gameOverPackage, level = state.activeLevel, box = state.boxRarity,
          back = state.backScene, wins = std::array{state.p1SessionWins, state.p2SessionWins}] {
    GameState& now = eng::Service<GameState>::Get();
    now.sides = sides;
    now.gameOverPackage = package;
    now.activeLevel = level;
    now.boxRarity = box;
    now.backScene = back;
    now.p1SessionWins = wins[0];
    now.p2SessionWins = wins[1];
  };
}

}  // namespace

void ReplayButton::Start() {
  SetEnabled(false);
  if (!LastReplay()) gameObject().SetActive(false);
}

void ReplayButton::Play() {
  const auto* file = LastReplay();
  if (!file) return;
  eng::Engine& engine = eng::Engine::Current();
  std::string error;
  auto replay = eng::Replay::LoadFor(*file, engine.recorder()->ContentVersion(), error);
  if (!replay) {
    eng::LogWarning("the fight's replay cannot be played: " + error);
    return;
  }
  engine.WatchReplay(std::move(*replay),
                     {eng::ActiveSceneName(), OVERLAY, RestoreLater(eng::Service<GameState>::Get())});
}

void ReplayButton::Reflect(eng::Fields& f) { f.Action("Play", &ReplayButton::Play); }
