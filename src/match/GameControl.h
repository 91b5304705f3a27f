#pragma once
#include <array>
#include <string>

#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "fighter/DamageMultiplier.h"
#include "match/ControllerKind.h"
#include "match/MatchEnd.h"
#include "match/MatchSide.h"
#include "match/MatchSpawner.h"
#include "match/MatchWiring.h"

namespace eng {
class Camera;
class GameObject;
class HorizontalLayoutGroup;
class RectTransform;
}  // namespace eng
class ButtonsData;
class CameraTracker;
class Countdown;
class Crate;
class CrateSpawner;
class FighterSwitch;
class FightSetup;
class Ninja;
class Shaker;
class TimeController;
struct WeaponHit;

/// The match controller of a fight scene: holds the scene's parts of the fight, sets which
/// layers collide, pauses and resumes, and puts a replacing fighter in its side. Its helpers do
/// the rest: MatchSpawner spawns both sides, MatchWiring links them to the HUD, camera and crates
/// and answers their signals, MatchEnd ends the fight with the banner, rewards and next scene.
/// It is the one place that knows every part of a fight: the fighters and weapons only send
/// signals, and the match answers them.
class GameControl : public eng::Component {
  TB_COMPONENT(GameControl)
 public:
  static constexpr int ninjaLayerID = 9;
  static constexpr int weaponLayerID = 8;
  static constexpr int weaponAttachmentLayerID = 10;
  static constexpr int crateLayerID = 11;
  static constexpr int projectileLayerID = 12;
  static constexpr char16_t DAMAGE_MULTIPLIER_ID = DamageMultiplier::MATCH_ID;

  /// A fighter was linked into the match (each fighter once, a replacing one too).
  eng::Signal<Ninja&> fighterLinked;
  /// The result banner appeared.
  eng::Signal<> bannerShown;

  float playerSpawnX = 7.5f;          ///< m either side of the middle
  float playerSpawnY = 5;             ///< m above the ground
  float displayGameOverTextTime = 2;  ///< seconds from the deciding death to the banner
  float gameOverTime = 5;             ///< seconds from the deciding death to the next scene
  eng::TemplateRef singlePlayerButtons;
  eng::TemplateRef twoPlayerButtons;
  eng::TemplateRef gameOverText;
  eng::Ref<TimeController> timeController;
  eng::Ref<CameraTracker> cameraTracker;
  eng::Ref<Shaker> cameraShaker;
  eng::Ref<eng::Camera> camera;  ///< the fight camera
  eng::Ref<CrateSpawner> crateSpawner;
  eng::Ref<eng::RectTransform> canvas;
  eng::TemplateRef pauseMenu;
  eng::TemplateRef comboLabel;   ///< the floating combo label
  eng::TemplateRef perkDisplay;  ///< one perk display of the HUD's perk rows
  std::string gameOverSceneName = "GameOver";
  eng::Ref<ButtonsData> buttons;
  /// Player 1 and player 2; data and dumps name their fields p1Health, ninja1, p1Won and so on.
  std::array<MatchSide, 2> sides;
  eng::TemplateRef sideMarker;    ///< the tag that shows each fighter's side over it
  eng::Ref<Countdown> countdown;  ///< the opening countdown, while it runs

  Ninja* Fighter(int side) const { return sides[side].fighter.Get(); }

  void PauseGame();
  void ResumeGame();
  /// The keyboard's back key in a fight: opens the pause menu, or closes it and resumes.
  /// False, doing nothing, once the fight is over.
  bool TogglePause();
  void ReplaceNinja(Ninja& originalNinja, Ninja& newNinja);
  /// The end of the fight: winner is the fighter that stays.
  void OnGameOver(const Ninja* winner);
  /// Whether a result counts as won for rewards: a human beating the computer, or any result
  /// between two humans; never a tie against the computer nor a fight of two computers.
  static bool FightWon(ControllerKind p1Controller, ControllerKind p2Controller, bool p1Won, bool p2Won);
  /// Two people on one keyboard.
  static bool IsVersus(ControllerKind p1Controller, ControllerKind p2Controller);

  void Awake() override;
  void Start() override;
  void Reflect(eng::Fields& f) override;

 private:
  void ConfigureLayers();
  void SilenceMusicIfOff();

  MatchSpawner spawner{*this};
  MatchWiring wiring{*this};
  MatchEnd end{*this};
  eng::Ref<eng::GameObject> openPauseMenu;
};
