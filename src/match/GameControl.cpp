/*
 * Runs a fight scene from creation to result, with three helpers that work on this object. Awake
 * copies the templates from the long-lived set-up into the two sides and has the fighters spawned;
 * Start then applies the collision rules, lets time run and links what was spawned. A fighter
 * switch puts the new fighter in its side and links again. Pausing goes through the shared clock,
 * or straight to the time scale where there is none, and the result is passed on to the end
 * helper.
 */
#include "match/GameControl.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "crates/CrateSpawner.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Time.h"
#include "engine/core/TunableAssignments.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/ReplayRecorder.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectTransform.h"
#include "fighter/ButtonsData.h"
#include "fighter/Ninja.h"
#include "match/BackKey.h"
#include "match/CameraTracker.h"
#include "match/ComboText.h"
#include "match/Countdown.h"
#include "match/FightResult.h"
#include "match/FightSetup.h"
#include "match/HealthBar.h"
#include "match/PlayerLabel.h"
#include "match/Shaker.h"
#include "match/SideMarker.h"
#include "match/TimeController.h"
#include "progression/SaveGame.h"
#include "progression/Wallet.h"

TB_REGISTER_COMPONENT(GameControl);

namespace {

constexpr int P1 = 0;
constexpr int P2 = 1;

/// The tunables of the pieces that outlive scenes and shape the fight or what follows it (the
/// rewards and the score the game-over screen shows), as a replay sets them.
std::vector<std::string> RecordedSetup() {
  // Start calls this on the match's first frame, so the lines hold the values from before the
  // fight, without the rewards and wins that its end adds.
  std::vector<std::string> setup;
  for (eng::Component* piece :
       std::initializer_list<eng::Component*>{&eng::Service<FightSetup>::Get(), &eng::Service<Wallet>::Get(),
                                              &eng::Service<BackKey>::Get(), &eng::Service<FightResult>::Get()}) {
    std::vector<std::string> lines = eng::TunableAssignments(*piece);
    setup.insert(setup.end(), lines.begin(), lines.end());
  }
  return setup;
}

}  // namespace

// ---- creation ------------------------------------------------------------------------------

void GameControl::Awake() {
  // An instance that fails the claim leaves before the spawner runs, so the scene does not get a
  // second pair of fighters.
  if (!eng::ClaimService(*this, false, eng::ClashRemoval::object)) {
    eng::LogWarning("Two instances of GameControl created");
    return;
  }
  const FightSetup& state = eng::Service<FightSetup>::Get();
  // The clock and all four templates are in place before the spawner is called, so what it finds
  // in the sides is this fight's set-up.
  timeController = state.timeController;
  sides[P1].ninja = state.GetP1Ninja();
  sides[P2].ninja = state.GetP2Ninja();
  sides[P1].weapon = state.GetP1Weapon();
  sides[P2].weapon = state.GetP2Weapon();
  spawner.SpawnNinjas();
  spawner.SpawnControlButtons();
}

// ---- first frame ---------------------------------------------------------------------------

void GameControl::Start() {
  ConfigureLayers();
  // The clock belongs to the set-up that outlives scenes, so a freeze left from before must be
  // lifted here.
  if (timeController) timeController->UnfreezeTime();
  wiring.LinkObjects();
  if (crateSpawner) wiring.ListenTo(*crateSpawner);
  SilenceMusicIfOff();
  // Every fight is recorded, with the set-up it was given, to be watched again.
  if (auto* recorder = eng::Engine::Current().recorder()) recorder->Keep(RecordedSetup());
  // A player who switches to another program finds the fight paused on return.
  eng::Engine::Current().focusLost.Connect(*this, [this] {
    // PauseGame creates a new menu at each call and keeps only the latest reference, so losing
    // focus during a pause must not call it again. After the end of the fight there is nothing
    // left to pause.
    if (!end.Over() && !(timeController && timeController->GamePaused())) PauseGame();
  });
}

// Weapons and projectiles strike fighters; fighters pass through each other, weapons through
// weapons, and attachments touch nothing that fights (the "fight" rules of the layer file).
void GameControl::ConfigureLayers() { eng::Physics2D::ApplyLayerRules("fight"); }

void GameControl::SilenceMusicIfOff() {
  // With music on, the scene is left as it is. Otherwise only the audio source is disabled, and
  // the tagged object stays in the scene.
  if (eng::Service<SaveGame>::Get().music) return;
  if (eng::GameObject* music = eng::FindWithTag("Music"))
    if (auto* source = music->GetComponent<eng::AudioSource>()) source->SetEnabled(false);
}

// ---- pause ---------------------------------------------------------------------------------

// A pending return from a hit pause is dropped, and the countdown waits too.
void GameControl::PauseGame() {
  if (timeController) timeController->PauseGame();
  else eng::Time::SetTimeScale(0);
  // The reference is kept so that TogglePause can tell whether a menu is open and remove it. The
  // canvas stays hidden until ResumeGame shows it again.
  openPauseMenu = eng::Instantiate(pauseMenu);
  if (canvas) canvas->gameObject().SetActive(false);
}

bool GameControl::TogglePause() {
  if (end.Over()) return false;
  // A menu already waiting to be destroyed counts as closed, so a key press in that interval
  // pauses again and opens a new menu.
  if (!openPauseMenu || openPauseMenu->DestroyPending()) {
    PauseGame();
    return true;
  }
  // ResumeGame does not remove the menu, so that has to happen here as well.
  eng::Destroy(openPauseMenu.Get());
  ResumeGame();
  return true;
}

// Full speed comes back with the normal physics step, even when the pause cut a hit pause short,
// but not before the countdown has ended.
void GameControl::ResumeGame() {
  if (canvas) canvas->gameObject().SetActive(true);
  if (timeController) timeController->ResumeGame();
  else eng::Time::SetTimeScale(1);
}

// ---- fighter switch ------------------------------------------------------------------------

void GameControl::ReplaceNinja(Ninja& originalNinja, Ninja& newNinja) {
  MatchSide* replaced = nullptr;
  // An original that is not player 1's fighter is taken to be player 2's without comparing, so
  // callers must pass a fighter of this match.
  if (Fighter(P1) == &originalNinja) replaced = &sides[P1];
  else if (Fighter(P2)) replaced = &sides[P2];
  if (replaced) replaced->fighter = &newNinja;
  Ninja* p1 = Fighter(P1);
  Ninja* p2 = Fighter(P2);
  // The opponents point at each other, so both must exist. With one missing, the side already
  // holds its new fighter, but nothing is linked or started and the perks stay as they were.
  if (!p1 || !p2) return;
  p1->otherNinja = &p2->gameObject();
  p1->otherNinjaScript = p2;
  p2->otherNinja = &p1->gameObject();
  p2->otherNinjaScript = p1;
  wiring.LinkObjects();
  // Starting comes after the opponent references and the wiring, so whatever the new fighter does
  // at its start finds them in place.
  newNinja.gameObject().scene().StartNow(newNinja);
  MatchSide& side = p1 == &newNinja ? sides[P1] : sides[P2];
  if (!side.perks) return;
  // The replaced fighter's perks are removed first; otherwise the row would show them beside the
  // new ones.
  for (auto* child : side.perks->transform().Children()) eng::Destroy(child);
  spawner.ShowPerks(side);
}

// ---- end of the fight ----------------------------------------------------------------------

void GameControl::OnGameOver(const Ninja* winner) { end.End(winner == Fighter(P1)); }

// A side counts as human only with its own player's controller kind. Against a basicAIController,
// player 1 gets true for p1Won alone; if both flags are set, or neither, the first two tests fail
// and IsVersus gives false. With two human kinds the result is true whatever the flags say.
bool GameControl::FightWon(ControllerKind p1Controller, ControllerKind p2Controller, bool p1Won, bool p2Won) {
  bool p1Human = p1Controller == ControllerKind::p1NinjaController;
  bool p2Human = p2Controller == ControllerKind::p2NinjaController;
  if (p1Human && p1Won && !p2Won) return true;
  if (p2Human && p2Won && !p1Won) return true;
  return IsVersus(p1Controller, p2Controller);
}

bool GameControl::IsVersus(ControllerKind p1Controller, ControllerKind p2Controller) {
  return p1Controller == ControllerKind::p1NinjaController && p2Controller == ControllerKind::p2NinjaController;
}

// ---- reflection ----------------------------------------------------------------------------

void GameControl::Reflect(eng::Fields& f) {
  f("playerSpawnX", playerSpawnX).Unit("m").Range(0, 25);
  f("playerSpawnY", playerSpawnY).Unit("m").Range(0, 24);
  f("displayGameOverTextTime", displayGameOverTextTime).Unit("s").AtLeast(0);
  f("gameOverTime", gameOverTime).Unit("s").AtLeast(0);
  f("singlePlayerButtons", singlePlayerButtons);
  f("twoPlayerButtons", twoPlayerButtons);
  f("gameOverText", gameOverText);
  // Awake overwrites this with the set-up's clock, so a value given in the scene would not last.
  // The same holds for the fighter and weapon templates below.
  f.State("timeController", timeController);
  f("cameraTracker", cameraTracker).Alias("ct");
  f("cameraShaker", cameraShaker).Alias("cs");
  f("camera", camera).Alias("c");
  f("p1Health", sides[P1].health);
  f("p2Health", sides[P2].health);
  f("p1ComboBar", sides[P1].comboBar);
  f("p2ComboBar", sides[P2].comboBar);
  f("crateSpawner", crateSpawner);
  f("p1ComboText", sides[P1].comboText);
  f("p2ComboText", sides[P2].comboText);
  f("canvas", canvas);
  f("p1Perks", sides[P1].perks);
  f("p2Perks", sides[P2].perks);
  f("pauseMenu", pauseMenu);
  f("comboLabel", comboLabel).Alias("cds");
  f("perkDisplay", perkDisplay).Alias("pd");
  f("p1Label", sides[P1].label);
  f("p2Label", sides[P2].label);
  f("sideMarker", sideMarker);
  f("countdown", countdown);
  f("gameOverSceneName", gameOverSceneName);
  f.State("buttons", buttons);
  f.State("ninja1", sides[P1].ninja);
  f.State("ninja2", sides[P2].ninja);
  f.State("weapon1", sides[P1].weapon);
  f.State("weapon2", sides[P2].weapon);
  f.State("p1", sides[P1].fighter);
  f.State("p2", sides[P2].fighter);
  f.State("p1Won", sides[P1].won);
  f.State("p2Won", sides[P2].won);
  f.State("p1IsAI", sides[P1].isAI);
  f.State("p2IsAI", sides[P2].isAI);
  f.State("p1Marker", sides[P1].marker);
  f.State("p2Marker", sides[P2].marker);
  // Called by name, these go straight to the methods and skip TogglePause's test for a fight that
  // is over.
  f.Action("PauseGame", &GameControl::PauseGame);
  f.Action("ResumeGame", &GameControl::ResumeGame);
}
