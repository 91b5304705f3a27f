#include "match/GameControl.h"

#include "crates/Crate.h"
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
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/ReplayRecorder.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectTransform.h"
#include "fighter/ButtonsData.h"
#include "fighter/FighterSwitch.h"
#include "fighter/Ninja.h"
#include "fighter/P1NinjaController.h"
#include "fighter/P2NinjaController.h"
#include "match/CameraTracker.h"
#include "match/ComboCounter.h"
#include "match/ComboText.h"
#include "match/Countdown.h"
#include "match/GameOverText.h"
#include "match/GameState.h"
#include "match/HealthBar.h"
#include "match/PerkDisplay.h"
#include "match/PlayerLabel.h"
#include "match/Shaker.h"
#include "match/SideMarker.h"
#include "match/TimeController.h"
#include "progression/FightReward.h"
#include "progression/SaveGame.h"
#include "progression/SuitManager.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponData.h"
#include "weapons/WeaponPerk.h"

TB_REGISTER_COMPONENT(GameControl);

namespace {

constexpr float GAME_OVER_PAUSE_TIME = 2;  // seconds of slowed time after the deciding death
constexpr int P1 = 0;
constexpr int P2 = 1;

WeaponData* RigOf(const Ninja& fighter) {
  return fighter.weaponData ? fighter.weaponData->GetComponent<WeaponData>() : nullptr;
}

}  // namespace

// ---- creation ------------------------------------------------------------------------------

void GameControl::Awake() {
  if (!eng::ClaimService(*this, false, eng::ClashRemoval::object)) {
    eng::LogWarning("Two instances of GameControl created");
    return;
  }
  const GameState& state = eng::Service<GameState>::Get();
  timeController = state.tc;
  sides[P1].ninja = state.GetP1Ninja();
  sides[P2].ninja = state.GetP2Ninja();
  sides[P1].weapon = state.GetP1Weapon();
  sides[P2].weapon = state.GetP2Weapon();
  SpawnNinjas();
  SpawnControlButtons();
}

void GameControl::SpawnNinjas() {
  Ninja* p1 = SpawnNinja(sides[P1].ninja, -playerSpawnX, sides[P1].weapon);
  Ninja* p2 = SpawnNinja(sides[P2].ninja, playerSpawnX, sides[P2].weapon);
  sides[P1].fighter = p1;
  sides[P2].fighter = p2;
  if (!p1 || !p2) {
    eng::LogError("GameControl: a fighter or its weapon could not be created; no fight is set up");
    return;
  }
  const GameState& state = eng::Service<GameState>::Get();
  float reaction = 0;
  ControllerKind kind = state.GetP1Controller(reaction);
  AddController(*p1, kind, reaction);
  kind = state.GetP2Controller(reaction);
  AddController(*p2, kind, reaction);
  p1->otherNinja = &p2->gameObject();
  p2->otherNinja = &p1->gameObject();
  p1->startingHealth = state.GetP1Health();
  p2->startingHealth = state.GetP2Health();
  ShowPerks(sides[P1]);
  ShowPerks(sides[P2]);
}

// Clones the fighter and hinges its rig to it (the rig keeps its placement from the template).
Ninja* GameControl::SpawnNinja(const eng::TemplateRef& fighter, float x, const eng::TemplateRef& rig) {
  eng::GameObject* body = eng::Instantiate(fighter, eng::Vec3(x, playerSpawnY, 0), 0);
  Ninja* ninja = body ? body->GetComponent<Ninja>() : nullptr;
  if (!ninja) return nullptr;
  eng::GameObject* rigObject = eng::Instantiate(rig, body);
  if (!rigObject) return nullptr;
  ninja->weaponData = rigObject;
  if (auto* hinge = body->GetComponent<eng::HingeJoint2D>())
    hinge->SetConnectedBody(rigObject->GetComponent<eng::Rigidbody2D>());
  if (auto* data = rigObject->GetComponent<WeaponData>()) data->ninja = body;
  return ninja;
}

// Controller kinds are class names in the component registry, so new controllers plug in by name.
void GameControl::AddController(Ninja& fighter, ControllerKind kind, float reactionTime) {
  const char* name = ControllerClassName(kind);
  const eng::ComponentRegistry::Entry* entry = eng::ComponentRegistry::Instance().Find(name);
  if (!entry) {
    eng::LogError(std::string("GameControl: no controller class \"") + name + "\"; the fighter stands still");
    entry = eng::ComponentRegistry::Instance().Find(ControllerClassName(ControllerKind::emptyController));
  }
  auto* controller = dynamic_cast<NinjaController*>(fighter.gameObject().AddComponent(entry->create()));
  if (!controller) return;
  controller->ninja = &fighter.gameObject();
  controller->SetReactionTime(reactionTime);
}

// A human player 2 beside a computer player 1 gets the two-player set, with only its own pair used.
void GameControl::SpawnControlButtons() {
  Ninja* p1 = Fighter(P1);
  Ninja* p2 = Fighter(P2);
  if (!p1 || !p2) return;
  auto* controller1 = p1->GetComponent<NinjaController>();
  auto* controller2 = p2->GetComponent<NinjaController>();
  bool p1Human = dynamic_cast<P1NinjaController*>(controller1) != nullptr;
  bool p2Human = dynamic_cast<P2NinjaController*>(controller2) != nullptr;
  if (!p1Human && !p2Human) return;
  eng::GameObject* set = eng::Instantiate(p2Human ? twoPlayerButtons : singlePlayerButtons);
  ButtonsData* data = set ? set->GetComponent<ButtonsData>() : nullptr;
  if (!data) return;
  if (p1Human) {
    controller1->button1 = data->p1Button1;
    controller1->button2 = data->p1Button2;
    sides[P1].isAI = false;
  }
  if (p2Human) {
    controller2->button1 = data->p2Button1;
    controller2->button2 = data->p2Button2;
    sides[P2].isAI = false;
  }
  if (canvas) data->Setup(canvas->gameObject());
  buttons = data;
}

void GameControl::ShowPerks(const MatchSide& side) {
  WeaponData* rig = side.fighter ? RigOf(*side.fighter) : nullptr;
  if (!rig || !side.perks) return;
  for (auto& perk : rig->weaponPerks) {
    eng::GameObject* display = eng::Instantiate(perkDisplay, &side.perks->gameObject());
    if (auto* perkDisplay = display ? display->GetComponent<PerkDisplay>() : nullptr; perkDisplay && perk)
      perkDisplay->SetPerk(*perk);
  }
}

// ---- first frame ---------------------------------------------------------------------------

void GameControl::Start() {
  ConfigureLayers();
  if (timeController) timeController->UnfreezeTime();
  LinkObjects();
  if (crateSpawner) ListenTo(*crateSpawner);
  SilenceMusicIfOff();
  // Every fight is recorded, with the set-up it was given, to be watched again.
  if (auto* recorder = eng::Engine::Current().recorder())
    recorder->Keep(eng::TunableAssignments(eng::Service<GameState>::Get()));
  // A player who switches to another program finds the fight paused on return.
  eng::Engine::Current().focusLost.Connect(*this, [this] {
    if (!over && !(timeController && timeController->GamePaused())) PauseGame();
  });
}

// Weapons and projectiles strike fighters; fighters pass through each other, weapons through
// weapons, and attachments touch nothing that fights (the "fight" rules of the layer file).
void GameControl::ConfigureLayers() { eng::Physics2D::ApplyLayerRules("fight"); }

void GameControl::LinkObjects() {
  if (!Fighter(P1) || !Fighter(P2)) return;
  for (MatchSide& side : sides) Link(side);
  ShowSide(P1);
  ShowSide(P2);
  if (crateSpawner) crateSpawner->ninjas = {sides[P1].fighter, sides[P2].fighter};
  const GameState& state = eng::Service<GameState>::Get();
  Fighter(P1)->AddDamageMultiplier(DamageMultiplier(state.p1AttackPercentage, DAMAGE_MULTIPLIER_ID));
  Fighter(P2)->AddDamageMultiplier(DamageMultiplier(state.p2AttackPercentage, DAMAGE_MULTIPLIER_ID));
}

void GameControl::Link(MatchSide& side) {
  Ninja& fighter = *side.fighter;
  if (auto* combo = fighter.GetComponent<ComboCounter>()) {
    combo->progressBar = side.comboBar;
    combo->comboText = side.comboText;
  }
  if (cameraTracker) cameraTracker->objectsToTrack.emplace_back(&fighter.gameObject());
  ListenTo(side);
}

// Each bar and each fighter's marker carry the side's label and suit colour, so who is who stays
// plain after the fighters pass each other. A replacement fighter takes over the side's marker.
void GameControl::ShowSide(int side) {
  const int other = side == P1 ? P2 : P1;
  const eng::Color colour = SuitColour(side);
  MatchSide& shown = sides[side];
  std::string label;
  if (shown.label) label = shown.label->Show(!shown.isAI, !sides[other].isAI, colour);
  if (!shown.marker) {
    eng::GameObject* marker = eng::Instantiate(sideMarker);
    shown.marker = marker ? marker->GetComponent<SideMarker>() : nullptr;
  }
  if (!shown.marker) return;
  shown.marker->Follow(*Fighter(side), *Fighter(other), countdown.Get());
  shown.marker->Show(label, colour);
}

eng::Color GameControl::SuitColour(int side) const {
  const GameState& state = eng::Service<GameState>::Get();
  const SuitManager::SuitInfo* suit =
      eng::Service<SuitManager>::Get().GetSuit(side == P1 ? state.p1SuitId : state.p2SuitId);
  return suit ? suit->colour : eng::Color{1, 1, 1, 1};
}

// The health bar follows the fighter, its weapon's hits come here, and its death ends the fight.
void GameControl::ListenTo(MatchSide& side) {
  if (side.listenedTo == side.fighter) return;
  side.listenedTo = side.fighter;
  Ninja& fighter = *side.fighter;
  eng::Ref<HealthBar> bar = side.health;
  fighter.healthUpdated.Connect(*this, [bar](float fraction) {
    if (bar) bar->SetPlayerHealth(fraction);
  });
  fighter.died.Connect(*this, [this, &fighter] { OnFighterDied(fighter); });
  fighter.shakeRequested.Connect(*this, [this](const CameraShake& shake) {
    if (cameraShaker) cameraShaker->Shake(shake);
  });
  fighter.summoned.Connect(*this, [this](Ninja& shadow) { ListenToSummoned(shadow); });
  if (auto* fighterSwitch = fighter.GetComponent<FighterSwitch>()) ListenTo(*fighterSwitch);
  ListenToHits(fighter);
  fighterLinked.Emit(fighter);
}

void GameControl::ListenToSummoned(Ninja& shadow) {
  if (cameraTracker) cameraTracker->objectsToTrack.emplace_back(&shadow.gameObject());
  shadow.shakeRequested.Connect(*this, [this](const CameraShake& shake) {
    if (cameraShaker) cameraShaker->Shake(shake);
  });
  ListenToHits(shadow);
}

void GameControl::ListenToHits(Ninja& fighter) {
  if (WeaponData* rig = RigOf(fighter))
    for (auto& piece : rig->weaponScripts)
      if (piece) piece->hit.Connect(*this, [this](const WeaponHit& hit) { OnWeaponHit(hit); });
}

void GameControl::ListenTo(FighterSwitch& fighterSwitch) {
  fighterSwitch.replacing.Connect(*this, [this](Ninja& fallen, Ninja& newcomer) { ReplaceNinja(fallen, newcomer); });
  fighterSwitch.bossFraming.Connect(*this, [this](bool on) {
    if (cameraTracker) cameraTracker->eclipseCamera = on;
  });
}

void GameControl::ListenTo(CrateSpawner& spawner) {
  spawner.dropped.Connect(*this, [this](Crate& crate) { ListenTo(crate); });
}

// A falling crate and a bomb's blast stay in view; pickups shake the camera, a bomb slows time.
void GameControl::ListenTo(Crate& crate) {
  crate.trackRequested.Connect(*this, [this](eng::GameObject& object) {
    if (cameraTracker) cameraTracker->objectsToTrack.emplace_back(&object);
  });
  crate.untrackRequested.Connect(*this, [this](eng::GameObject& object) {
    if (cameraTracker)
      std::erase_if(cameraTracker->objectsToTrack, [&object](const auto& tracked) { return tracked == &object; });
  });
  crate.shakeRequested.Connect(*this, [this](const CameraShake& shake) {
    if (cameraShaker) cameraShaker->Shake(shake);
  });
  crate.timePauseRequested.Connect(*this, [this](float seconds) {
    if (timeController) timeController->PauseTime(seconds);
  });
}

// The match's part of a hit, before the weapon shows the cut and deals the damage: the combo
// factor must be in place by then.
void GameControl::OnWeaponHit(const WeaponHit& hit) {
  if (auto* combo = hit.attacker.GetComponent<ComboCounter>())
    if (eng::GameObject* label = combo->OnWeaponHit())
      label->transform().SetPosition({hit.point.x, hit.point.y, label->transform().Position().z});
  if (cameraShaker) cameraShaker->WeaponShake();
  if (timeController) timeController->WeaponPauseTime();
}

// The camera keeps the fallen fighter's rig in view as it flies off.
void GameControl::OnFighterDied(const Ninja& fallen) {
  if (cameraTracker && fallen.weaponData) cameraTracker->objectsToTrack.push_back(fallen.weaponData);
  OnGameOver(fallen.otherNinjaScript.Get());
}

void GameControl::SilenceMusicIfOff() {
  if (eng::Service<SaveGame>::Get().music) return;
  if (eng::GameObject* music = eng::FindWithTag("Music"))
    if (auto* source = music->GetComponent<eng::AudioSource>()) source->SetEnabled(false);
}

// ---- pause ---------------------------------------------------------------------------------

// A pending return from a hit pause is dropped, and the countdown waits too.
void GameControl::PauseGame() {
  if (timeController) timeController->PauseGame();
  else eng::Time::SetTimeScale(0);
  openPauseMenu = eng::Instantiate(pauseMenu);
  if (canvas) canvas->gameObject().SetActive(false);
}

bool GameControl::TogglePause() {
  if (over) return false;
  if (!openPauseMenu || openPauseMenu->DestroyPending()) {
    PauseGame();
    return true;
  }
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
  if (Fighter(P1) == &originalNinja) replaced = &sides[P1];
  else if (Fighter(P2)) replaced = &sides[P2];
  if (replaced) replaced->fighter = &newNinja;
  Ninja* p1 = Fighter(P1);
  Ninja* p2 = Fighter(P2);
  if (!p1 || !p2) return;
  p1->otherNinja = &p2->gameObject();
  p1->otherNinjaScript = p2;
  p2->otherNinja = &p1->gameObject();
  p2->otherNinjaScript = p1;
  LinkObjects();
  newNinja.gameObject().scene().StartNow(newNinja);
  MatchSide& side = p1 == &newNinja ? sides[P1] : sides[P2];
  if (!side.perks) return;
  for (auto* child : side.perks->transform().Children()) eng::Destroy(child);
  ShowPerks(side);
}

// ---- end of the fight ----------------------------------------------------------------------

void GameControl::OnGameOver(const Ninja* winner) { OnGameOver(winner == Fighter(P1)); }

void GameControl::OnGameOver(bool p1IsWinner) {
  sides[P1].won = sides[P1].won || p1IsWinner;
  sides[P2].won = sides[P2].won || !p1IsWinner;
  if (timeController) {
    timeController->CancelInvoke();
    timeController->PauseTime(GAME_OVER_PAUSE_TIME);
  }
  ClearCrates();
  FreeTheLoser();
  if (cameraTracker) cameraTracker->useMaxSize = true;
  // A second death (both fell) only adds its flag: one banner, one reward, one scene change.
  if (over) return;
  over = true;
  Invoke([this] { DisplayGameOverText(); }, displayGameOverTextTime);
}

void GameControl::ClearCrates() {
  if (crateSpawner) eng::Destroy(crateSpawner.Get());
  for (auto* crate : eng::FindObjectsOfType<Crate>()) eng::Destroy(&crate->gameObject());
}

// Bodies and rigs tumble against each other now; weapons can no longer hurt anyone.
void GameControl::FreeTheLoser() { eng::Physics2D::ApplyLayerRules("fightOver"); }

void GameControl::DisplayGameOverText() {
  eng::GameObject* banner = eng::Instantiate(gameOverText, canvas ? &canvas->gameObject() : nullptr);
  auto* bannerText = banner ? banner->GetComponent<GameOverText>() : nullptr;
  std::string text =
      bannerText ? bannerText->SetText(sides[P1].won, sides[P2].won, sides[P1].isAI, sides[P2].isAI) : std::string();
  bannerShown.Emit();
  Invoke([this, text] { LoadGameOverScene(text); }, gameOverTime - displayGameOverTextTime);
}

bool GameControl::FightWon(ControllerKind p1Controller, ControllerKind p2Controller, bool p1Won, bool p2Won) {
  bool p1Human = p1Controller == ControllerKind::p1NinjaController;
  bool p2Human = p2Controller == ControllerKind::p2NinjaController;
  if (p1Human && p1Won && !p2Won) return true;
  if (p2Human && p2Won && !p1Won) return true;
  return IsVersus(p1Controller, p2Controller);
}

void GameControl::LoadGameOverScene(const std::string& text) {
  GameState& state = eng::Service<GameState>::Get();
  bool won = FightWon(state.p1Controller, state.p2Controller, sides[P1].won, sides[P2].won);
  if (won) GrantRewards();
  CountSessionWin(state);
  GameOverPackage& package = state.gameOverPackage;
  package.won = won;
  package.displayText = text;
  package.sceneName = eng::ActiveSceneName();
  bool cutscene = package.hasCutscene && won;
  package.hasCutscene = false;
  eng::LoadScene(cutscene ? package.cutsceneName : gameOverSceneName);
}

// A draw counts for nobody.
void GameControl::CountSessionWin(GameState& state) const {
  if (!IsVersus(state.p1Controller, state.p2Controller) || sides[P1].won == sides[P2].won) return;
  ++(sides[P1].won ? state.p1SessionWins : state.p2SessionWins);
}

bool GameControl::IsVersus(ControllerKind p1Controller, ControllerKind p2Controller) {
  return p1Controller == ControllerKind::p1NinjaController && p2Controller == ControllerKind::p2NinjaController;
}

void GameControl::GrantRewards() const {
  const GameState& state = eng::Service<GameState>::Get();
  const GameOverPackage& package = state.gameOverPackage;
  FightReward{package.gold, package.silver, package.weapon, state.activeLevel, package.isDailyBattle}.Grant();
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
  f.Action("PauseGame", &GameControl::PauseGame);
  f.Action("ResumeGame", &GameControl::ResumeGame);
}
