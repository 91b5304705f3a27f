#include "match/GameControl.h"

#include "ai/BaseAIController.h"
#include "crates/Crate.h"
#include "crates/CrateSpawner.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "fighter/ButtonsData.h"
#include "fighter/Ninja.h"
#include "fighter/P1NinjaController.h"
#include "fighter/P2NinjaController.h"
#include "match/CameraTracker.h"
#include "match/ComboCounter.h"
#include "match/ComboText.h"
#include "match/GameOverText.h"
#include "match/GameState.h"
#include "match/HealthBar.h"
#include "match/PerkDisplay.h"
#include "match/ProgressBar.h"
#include "match/Shaker.h"
#include "match/TimeController.h"
#include "progression/SaveGame.h"
#include "weapons/WeaponData.h"
#include "weapons/WeaponPerk.h"

TB_REGISTER_COMPONENT(GameControl);

namespace {

constexpr float GAME_OVER_PAUSE_TIME = 2;

ComboCounter* ComboCounterOf(Ninja& fighter) {
  return fighter.comboCounter ? fighter.comboCounter.Get() : fighter.GetComponent<ComboCounter>();
}

struct LayerRule {
  int a, b;
  bool collide;
};

template <std::size_t N>
void ApplyLayerRules(const LayerRule (&rules)[N]) {
  for (const LayerRule& rule : rules) eng::Physics2D::IgnoreLayerCollision(rule.a, rule.b, !rule.collide);
}

}  // namespace

// ---- creation ------------------------------------------------------------------------------

void GameControl::Awake() {
  if (instance && instance.Get() != this) {
    eng::LogWarning("Two instances of GameControl created");
    eng::Destroy(&gameObject());
    return;
  }
  instance = this;
  GameState* state = GameState::Instance();
  if (!state) {
    eng::LogError("GameControl: no GameState (the Boot scene was not loaded); no fight is set up");
    return;
  }
  tc = state->tc;
  ninja1 = state->GetP1Ninja();
  ninja2 = state->GetP2Ninja();
  weapon1 = state->GetP1Weapon();
  weapon2 = state->GetP2Weapon();
  SpawnNinjas();
  SpawnControlButtons();
}

void GameControl::OnDestroy() {
  if (instance.Get() == this) instance = nullptr;
}

void GameControl::SpawnNinjas() {
  p1 = SpawnNinja(ninja1, -playerSpawnX, weapon1);
  p2 = SpawnNinja(ninja2, playerSpawnX, weapon2);
  if (!p1 || !p2) {
    eng::LogError("GameControl: a fighter or its weapon could not be created; no fight is set up");
    return;
  }
  GameState& state = *GameState::Instance();
  float reaction = 0;
  ControllerKind kind = state.GetP1Controller(reaction);
  AddController(*p1, kind, reaction);
  kind = state.GetP2Controller(reaction);
  AddController(*p2, kind, reaction);
  p1->otherNinja = &p2->gameObject();
  p2->otherNinja = &p1->gameObject();
  p1->startingHealth = state.GetP1Health();
  p2->startingHealth = state.GetP2Health();
  ShowPerks(*p1, p1Perks.Get());
  ShowPerks(*p2, p2Perks.Get());
}

// Clones the fighter and hinges its rig to it (the rig keeps its placement from the template).
Ninja* GameControl::SpawnNinja(const eng::TemplateRef& fighter, float x, const eng::TemplateRef& rig) {
  eng::GameObject* body = eng::Instantiate(fighter, eng::Vec3(x, playerSpawnY, 0), 0);
  Ninja* ninja = body ? body->GetComponent<Ninja>() : nullptr;
  if (!ninja) return nullptr;
  eng::GameObject* rigObject = eng::Instantiate(rig, body);
  if (!rigObject) return nullptr;
  ninja->weaponData = rigObject;
  if (auto* hinge = body->GetComponent<eng::HingeJoint2D>()) hinge->SetConnectedBody(rigObject->GetComponent<eng::Rigidbody2D>());
  if (auto* data = rigObject->GetComponent<WeaponData>()) data->ninja = body;
  return ninja;
}

// Controller kinds are class names in the component registry, so new controllers plug in by name.
void GameControl::AddController(Ninja& fighter, ControllerKind kind, float reactionTime) {
  const char* name = ControllerClassName(kind);
  const eng::ComponentRegistry::Entry* entry = eng::ComponentRegistry::Instance().Find(name);
  if (!entry) {
    eng::LogError(std::string("GameControl: no controller class \"") + name + "\"; the fighter stands still");
    entry = eng::ComponentRegistry::Instance().Find("EmptyController");
  }
  auto* controller = dynamic_cast<NinjaController*>(fighter.gameObject().AddComponent(entry->create()));
  if (!controller) return;
  controller->ninja = &fighter.gameObject();
  if (auto* ai = dynamic_cast<BaseAIController*>(controller)) ai->reactionTime = reactionTime;
}

// A human player 2 beside a computer player 1 gets the two-player set, with only its own pair used.
void GameControl::SpawnControlButtons() {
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
    p1IsAI = false;
  }
  if (p2Human) {
    controller2->button1 = data->p2Button1;
    controller2->button2 = data->p2Button2;
    p2IsAI = false;
  }
  if (canvas) data->Setup(canvas->gameObject());
  buttons = data;
}

void GameControl::ShowPerks(Ninja& fighter, eng::HorizontalLayoutGroup* row) {
  auto* rig = fighter.weaponData ? fighter.weaponData->GetComponent<WeaponData>() : nullptr;
  if (!rig || !row) return;
  for (auto& perk : rig->weaponPerks) {
    eng::GameObject* display = eng::Instantiate(pd, &row->gameObject());
    if (auto* perkDisplay = display ? display->GetComponent<PerkDisplay>() : nullptr; perkDisplay && perk)
      perkDisplay->SetPerk(*perk);
  }
}

// ---- first frame ---------------------------------------------------------------------------

void GameControl::Start() {
  ConfigureLayers();
  if (tc) tc->UnfreezeTime();
  LinkObjects();
  SilenceMusicIfOff();
}

// Weapons and projectiles strike fighters; fighters pass through each other, weapons through
// weapons, and attachments touch nothing that fights.
void GameControl::ConfigureLayers() {
  const LayerRule rules[] = {{ninjaLayerID, weaponLayerID, true},
                             {ninjaLayerID, projectileLayerID, true},
                             {ninjaLayerID, ninjaLayerID, false},
                             {weaponLayerID, weaponLayerID, false},
                             {weaponAttachmentLayerID, ninjaLayerID, false},
                             {weaponAttachmentLayerID, weaponLayerID, false},
                             {weaponAttachmentLayerID, weaponAttachmentLayerID, false},
                             {projectileLayerID, weaponLayerID, false},
                             {projectileLayerID, crateLayerID, false},
                             {weaponAttachmentLayerID, projectileLayerID, false}};
  ApplyLayerRules(rules);
}

void GameControl::LinkObjects() {
  if (!p1 || !p2) return;
  p1->healthBar = p1Health ? &p1Health->gameObject() : nullptr;
  p2->healthBar = p2Health ? &p2Health->gameObject() : nullptr;
  ComboCounter* combo1 = ComboCounterOf(*p1);
  ComboCounter* combo2 = ComboCounterOf(*p2);
  if (combo1) combo1->progressBar = p1ComboBar;
  if (combo2) combo2->progressBar = p2ComboBar;
  if (ct) {
    ct->objectsToTrack.emplace_back(&p1->gameObject());
    ct->objectsToTrack.emplace_back(&p2->gameObject());
  }
  if (crateSpawner) crateSpawner->ninjas = {p1, p2};
  if (combo1) combo1->comboText = p1ComboText;
  if (combo2) combo2->comboText = p2ComboText;
  GameState* state = GameState::Instance();
  p1->AddDamageMultiplier(DamageMultiplier(state ? state->p1AttackPercentage : 1, DAMAGE_MULTIPLIER_ID));
  p2->AddDamageMultiplier(DamageMultiplier(state ? state->p2AttackPercentage : 1, DAMAGE_MULTIPLIER_ID));
}

void GameControl::SilenceMusicIfOff() {
  const SaveGame* save = SaveGame::Instance();
  if (!save || save->music) return;
  if (eng::GameObject* music = eng::FindWithTag("Music"))
    if (auto* source = music->GetComponent<eng::AudioSource>()) source->SetEnabled(false);
}

// ---- pause ---------------------------------------------------------------------------------

void GameControl::PauseGame() {
  if (tc) tc->CancelInvoke();  // a pending return from a hit pause is dropped
  eng::Time::SetTimeScale(0);
  eng::Instantiate(pauseMenu);
  if (canvas) canvas->gameObject().SetActive(false);
}

// Full speed comes back with the normal physics step, even when the pause cut a hit pause short.
void GameControl::ResumeGame() {
  if (canvas) canvas->gameObject().SetActive(true);
  if (tc) tc->UnfreezeTime();
  else eng::Time::SetTimeScale(1);
}

// ---- fighter switch ------------------------------------------------------------------------

void GameControl::ReplaceNinja(Ninja& originalNinja, Ninja& newNinja) {
  if (p1.Get() == &originalNinja) p1 = &newNinja;
  else if (p2) p2 = &newNinja;
  if (!p1 || !p2) return;
  p1->otherNinja = &p2->gameObject();
  p1->otherNinjaScript = p2;
  p2->otherNinja = &p1->gameObject();
  p2->otherNinjaScript = p1;
  LinkObjects();
  newNinja.Start();
  bool first = p1.Get() == &newNinja;
  eng::HorizontalLayoutGroup* row = first ? p1Perks.Get() : p2Perks.Get();
  if (!row) return;
  for (auto* child : row->transform().Children()) eng::Destroy(child);
  ShowPerks(newNinja, row);
}

void GameControl::SetEnabledAllColliders(eng::GameObject& object, bool enabled) {
  for (auto* collider : object.GetComponents<eng::Collider2D>()) collider->SetEnabled(enabled);
}

// ---- end of the fight ----------------------------------------------------------------------

void GameControl::OnGameOver(const Ninja* winner) { OnGameOver(winner == p1.Get()); }

void GameControl::OnGameOver(bool p1IsWinner) {
  p1Won = p1Won || p1IsWinner;
  p2Won = p2Won || !p1IsWinner;
  if (tc) {
    tc->CancelInvoke();
    tc->PauseTime(GAME_OVER_PAUSE_TIME);
  }
  ClearCrates();
  FreeTheLoser();
  if (ct) ct->useMaxSize = true;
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
void GameControl::FreeTheLoser() {
  const LayerRule rules[] = {{ninjaLayerID, ninjaLayerID, true},
                             {weaponAttachmentLayerID, ninjaLayerID, true},
                             {weaponAttachmentLayerID, weaponLayerID, true},
                             {ninjaLayerID, weaponLayerID, false},
                             {ninjaLayerID, projectileLayerID, false}};
  ApplyLayerRules(rules);
}

void GameControl::DisplayGameOverText() {
  eng::GameObject* banner = eng::Instantiate(gameOverText, canvas ? &canvas->gameObject() : nullptr);
  auto* bannerText = banner ? banner->GetComponent<GameOverText>() : nullptr;
  std::string text = bannerText ? bannerText->SetText(p1Won, p2Won, p1IsAI, p2IsAI) : std::string();
  Invoke([this, text] { LoadGameOverScene(text); }, gameOverTime - displayGameOverTextTime);
}

bool GameControl::FightWon(ControllerKind p1Controller, ControllerKind p2Controller, bool p1Won, bool p2Won) {
  bool p1Human = p1Controller == ControllerKind::p1NinjaController;
  bool p2Human = p2Controller == ControllerKind::p2NinjaController;
  if (p1Human && p1Won && !p2Won) return true;
  if (p2Human && p2Won && !p1Won) return true;
  return p1Human && p2Human;
}

void GameControl::LoadGameOverScene(const std::string& text) {
  GameState* state = GameState::Instance();
  if (!state) return;
  bool won = FightWon(state->p1Controller, state->p2Controller, p1Won, p2Won);
  if (won) GrantRewards();
  GameOverPackage& package = state->gameOverPackage;
  package.won = won;
  package.displayText = text;
  package.sceneName = eng::ActiveSceneName();
  bool cutscene = package.hasCutscene && won;
  package.hasCutscene = false;
  eng::LoadScene(cutscene ? package.cutsceneName : gameOverSceneName);
}

void GameControl::GrantRewards() {
  GameState& state = *GameState::Instance();
  GameOverPackage& package = state.gameOverPackage;
  state.gold += package.gold;
  state.silver += package.silver;
  SaveGame* save = SaveGame::RequireInstance("saving the rewards of the fight");
  if (!save) return;
  if (package.weapon >= 0) {
    WeaponSave& weapon = save->GetWeaponSave(package.weapon);
    weapon.level = std::max(weapon.level, 1);  // a level of at least 1 means owned
    weapon.Save();
  }
  save->currentLevel = std::max(state.activeLevel, save->currentLevel);
  save->currentHardcoreLevel = std::min(state.activeLevel, save->currentHardcoreLevel);
  if (package.isDailyBattle) save->dailyBattleSave.Set();
  if (save->tutorial) {
    save->tutorial = false;
    save->SaveExt();
  }
  save->Save();
}

// ---- reflection ----------------------------------------------------------------------------

void GameControl::Reflect(eng::Fields& f) {
  f("playerSpawnX", playerSpawnX);
  f("playerSpawnY", playerSpawnY);
  f("displayGameOverTextTime", displayGameOverTextTime);
  f("gameOverTime", gameOverTime);
  f("singlePlayerButtons", singlePlayerButtons);
  f("twoPlayerButtons", twoPlayerButtons);
  f("gameOverText", gameOverText);
  f.State("tc", tc);
  f("ct", ct);
  f("cs", cs);
  f("c", c);
  f("p1Health", p1Health);
  f("p2Health", p2Health);
  f("p1ComboBar", p1ComboBar);
  f("p2ComboBar", p2ComboBar);
  f("crateSpawner", crateSpawner);
  f("p1ComboText", p1ComboText);
  f("p2ComboText", p2ComboText);
  f("canvas", canvas);
  f("p1Perks", p1Perks);
  f("p2Perks", p2Perks);
  f("pauseMenu", pauseMenu);
  f("cds", cds);
  f("pd", pd);
  f("gameOverSceneName", gameOverSceneName);
  f.State("buttons", buttons);
  f.State("ninja1", ninja1);
  f.State("ninja2", ninja2);
  f.State("weapon1", weapon1);
  f.State("weapon2", weapon2);
  f.State("p1", p1);
  f.State("p2", p2);
  f.State("p1Won", p1Won);
  f.State("p2Won", p2Won);
  f.State("p1IsAI", p1IsAI);
  f.State("p2IsAI", p2IsAI);
  f.Action("PauseGame", &GameControl::PauseGame);
  f.Action("ResumeGame", &GameControl::ResumeGame);
}
