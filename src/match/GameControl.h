#pragma once
#include <string>

#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "match/ControllerKind.h"

namespace eng {
class Camera;
class GameObject;
class HorizontalLayoutGroup;
class RectTransform;
}  // namespace eng
class ButtonsData;
class CameraTracker;
class ComboText;
class CrateSpawner;
class HealthBar;
class Ninja;
class ProgressBar;
class Shaker;
class TimeController;

/// The match controller of a fight scene: spawns both fighters with their rigs and controllers,
/// creates the touch buttons, sets which layers collide, links the fighters to the HUD, camera
/// and crates, pauses and resumes, and ends the fight with the banner, rewards and next scene.
class GameControl : public eng::Component {
  TB_COMPONENT(GameControl)
 public:
  static constexpr int ninjaLayerID = 9;
  static constexpr int weaponLayerID = 8;
  static constexpr int weaponAttachmentLayerID = 10;
  static constexpr int crateLayerID = 11;
  static constexpr int projectileLayerID = 12;
  static constexpr char16_t DAMAGE_MULTIPLIER_ID = u'G';

  static GameControl* Instance() { return instance.Get(); }

  float playerSpawnX = 7.5f;
  float playerSpawnY = 5;
  float displayGameOverTextTime = 2;
  float gameOverTime = 5;
  eng::TemplateRef singlePlayerButtons;
  eng::TemplateRef twoPlayerButtons;
  eng::TemplateRef gameOverText;
  eng::Ref<TimeController> tc;
  eng::Ref<CameraTracker> ct;
  eng::Ref<Shaker> cs;
  eng::Ref<eng::Camera> c;
  eng::Ref<HealthBar> p1Health;
  eng::Ref<HealthBar> p2Health;
  eng::Ref<ProgressBar> p1ComboBar;
  eng::Ref<ProgressBar> p2ComboBar;
  eng::Ref<CrateSpawner> crateSpawner;
  eng::Ref<ComboText> p1ComboText;
  eng::Ref<ComboText> p2ComboText;
  eng::Ref<eng::RectTransform> canvas;
  eng::Ref<eng::HorizontalLayoutGroup> p1Perks;
  eng::Ref<eng::HorizontalLayoutGroup> p2Perks;
  eng::TemplateRef pauseMenu;
  eng::TemplateRef cds;
  eng::TemplateRef pd;
  std::string gameOverSceneName = "GameOver";
  eng::Ref<ButtonsData> buttons;
  eng::TemplateRef ninja1;
  eng::TemplateRef ninja2;
  eng::TemplateRef weapon1;
  eng::TemplateRef weapon2;
  eng::Ref<Ninja> p1;
  eng::Ref<Ninja> p2;
  bool p1Won = false;
  bool p2Won = false;
  bool p1IsAI = true;
  bool p2IsAI = true;

  void PauseGame();
  void ResumeGame();
  void ReplaceNinja(Ninja& originalNinja, Ninja& newNinja);
  /// Every 2D collider on the object itself (not its children) on or off.
  static void SetEnabledAllColliders(eng::GameObject& object, bool enabled);
  /// The end of the fight: winner is the fighter that stays.
  void OnGameOver(const Ninja* winner);
  /// Whether a result counts as won for rewards: a human beating the computer, or any result
  /// between two humans; never a tie against the computer nor a fight of two computers.
  static bool FightWon(ControllerKind p1Controller, ControllerKind p2Controller, bool p1Won, bool p2Won);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Reflect(eng::Fields& f) override;

 private:
  void SpawnNinjas();
  Ninja* SpawnNinja(const eng::TemplateRef& fighter, float x, const eng::TemplateRef& rig);
  void AddController(Ninja& fighter, ControllerKind kind, float reactionTime);
  void SpawnControlButtons();
  void ShowPerks(Ninja& fighter, eng::HorizontalLayoutGroup* row);
  void ConfigureLayers();
  void LinkObjects();
  void SilenceMusicIfOff();
  void OnGameOver(bool p1IsWinner);
  void ClearCrates();
  void FreeTheLoser();
  void DisplayGameOverText();
  void LoadGameOverScene(const std::string& text);
  void GrantRewards();

  bool over = false;
  static inline eng::Ref<GameControl> instance;
};
