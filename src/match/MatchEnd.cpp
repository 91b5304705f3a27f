/*
 * Carries a fight from the deciding death to the next scene in timed steps. End records the winner
 * and schedules the banner; DisplayGameOverText shows it and schedules LoadGameOverScene, which
 * grants rewards, fills the shared package and changes scene. The delayed calls run through the
 * match and capture this object, so it must live as long as they are pending.
 */
#include "match/MatchEnd.h"

#include "crates/Crate.h"
#include "crates/CrateSpawner.h"
#include "engine/core/Objects.h"
#include "engine/core/Services.h"
#include "engine/physics/Physics2D.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "match/CameraTracker.h"
#include "match/FightResult.h"
#include "match/FightSetup.h"
#include "match/GameControl.h"
#include "match/GameOverText.h"
#include "match/TimeController.h"
#include "progression/FightReward.h"

namespace {

constexpr int P1 = 0;
constexpr int P2 = 1;
constexpr float GAME_OVER_PAUSE_TIME = 2;  // seconds of slowed time after the deciding death

}  // namespace

void MatchEnd::End(bool p1IsWinner) {
  // Flags are only ever added: End(true) followed by End(false) leaves both set, which the banner
  // and the session count treat as a draw.
  match_.sides[P1].won = match_.sides[P1].won || p1IsWinner;
  match_.sides[P2].won = match_.sides[P2].won || !p1IsWinner;
  if (match_.timeController) {
    // Calls already pending on the controller are dropped first, so that they cannot cut into the
    // final pause.
    match_.timeController->CancelInvoke();
    match_.timeController->PauseTime(GAME_OVER_PAUSE_TIME);
  }
  ClearCrates();
  FreeTheLoser();
  if (match_.cameraTracker) match_.cameraTracker->useMaxSize = true;
  // A second death (both fell) only adds its flag: one banner, one reward, one scene change.
  if (over) return;
  over = true;
  match_.Invoke([this] { DisplayGameOverText(); }, match_.displayGameOverTextTime);
}

void MatchEnd::ClearCrates() {
  // The spawner goes before the crates, so that it does not refill the field.
  if (match_.crateSpawner) eng::Destroy(match_.crateSpawner.Get());
  for (auto* crate : eng::FindObjectsOfType<Crate>()) eng::Destroy(&crate->gameObject());
}

// Bodies and rigs tumble against each other now; weapons can no longer hurt anyone.
void MatchEnd::FreeTheLoser() { eng::Physics2D::ApplyLayerRules("fightOver"); }

// Reads the flags only now, so a second death during the delay still turns the banner into a tie.
void MatchEnd::DisplayGameOverText() {
  eng::GameObject* banner =
      eng::Instantiate(match_.gameOverText, match_.canvas ? &match_.canvas->gameObject() : nullptr);
  auto* bannerText = banner ? banner->GetComponent<GameOverText>() : nullptr;
  std::string text = bannerText ? bannerText->SetText(match_.sides[P1].won, match_.sides[P2].won, match_.sides[P1].isAI,
                                                      match_.sides[P2].isAI)
                                : std::string();
  match_.bannerShown.Emit();
  // Both delays count from the first death: with the banner at 1 and gameOverTime 4, this waits 3
  // more. The text is captured by value because the local is gone by then.
  match_.Invoke([this, text] { LoadGameOverScene(text); }, match_.gameOverTime - match_.displayGameOverTextTime);
}

void MatchEnd::LoadGameOverScene(const std::string& text) {
  const FightSetup& setup = eng::Service<FightSetup>::Get();
  FightResult& result = eng::Service<FightResult>::Get();
  bool won = GameControl::FightWon(setup.sides[0].controller, setup.sides[1].controller, match_.sides[P1].won,
                                   match_.sides[P2].won);
  // A reference into the service's record, so the writes below are what the next scene finds. Goal
  // weapons are replaced even after a loss, which clears those of an earlier fight.
  GameOverPackage& package = result.gameOverPackage;
  package.goalWeapons = won ? GrantRewards() : std::vector<int>{};
  CountSessionWin(setup, result);
  package.won = won;
  package.displayText = text;
  package.sceneName = eng::ActiveSceneName();
  // Read before the flag is cleared: the cutscene is used up by this fight, won or lost, and plays
  // only after a win.
  bool cutscene = package.hasCutscene && won;
  package.hasCutscene = false;
  eng::LoadScene(cutscene ? package.cutsceneName : match_.gameOverSceneName);
}

// A draw counts for nobody.
void MatchEnd::CountSessionWin(const FightSetup& setup, FightResult& result) const {
  if (!GameControl::IsVersus(setup.sides[0].controller, setup.sides[1].controller) ||
      match_.sides[P1].won == match_.sides[P2].won)
    return;
  // Exactly one flag is set here, so player 1's flag alone decides.
  ++(match_.sides[P1].won ? result.p1SessionWins : result.p2SessionWins);
}

// Called only for a win. The amounts come from the package the menus filled, the level from the
// set-up.
std::vector<int> MatchEnd::GrantRewards() const {
  const GameOverPackage& package = eng::Service<FightResult>::Get().gameOverPackage;
  return FightReward{package.gold, package.silver, package.weapon, eng::Service<FightSetup>::Get().activeLevel,
                     package.isDailyBattle}
      .Grant();
}
