#pragma once
#include <string>
#include <vector>

#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "match/ControllerKind.h"
#include "match/GameOverPackage.h"
#include "progression/Wallet.h"

class TimeController;

/// The record of the running game, alive for the whole run: the set-up of the next fight
/// written by the menus, the package of its rewards and result, the balances and a little
/// running state. Also the back key: a phone's back key leads to backScene and quits from
/// there. Escape on a keyboard pauses and resumes a fight, leads from other screens to
/// backScene, and there asks before quitting when something listens to quitAsked.
class GameState : public eng::Component, public Wallet {
  TB_COMPONENT(GameState)
 public:
  // gold, silver, equippedSuitID and equippedWeaponID come with the wallet.
  int p1SuitId = 0;  ///< suit catalogue ids of the next fight's fighters
  int p2SuitId = 0;
  int p1WeaponId = 0;  ///< weapon catalogue ids of their rigs
  int p2WeaponId = 0;
  float p1Health = 99.9f;  ///< starting health of each side's fighter in the next fight, health points
  float p2Health = 99.9f;
  ControllerKind p1Controller = ControllerKind::p1NinjaController;
  ControllerKind p2Controller = ControllerKind::advancedAIController;
  float p1AIReactionTime = 0.05f;  ///< seconds between a computer opponent's decisions
  float p2AIReactionTime = 0.05f;
  /// Damage factor of each side, a factor despite the name (1: as the weapon deals it).
  float p1AttackPercentage = 1;
  float p2AttackPercentage = 1;
  int targetFrameRate = 60;  ///< frames per second
  std::vector<eng::Color> comboColours;
  GameOverPackage gameOverPackage;
  int activeLevel = 0;  ///< campaign level being fought (hardcore negative); 0: none
  int boxRarity = -1;   ///< the reward box being opened; -1: none
  std::string backScene = "Home";
  eng::Ref<TimeController> tc;
  /// Wins of each player in the current run of fights between two people (until Home).
  int p1SessionWins = 0;
  int p2SessionWins = 0;
  /// Escape on the home screen; the screen's quit question listens.
  eng::Signal<> quitAsked;

  eng::TemplateRef GetP1Ninja() const;
  eng::TemplateRef GetP2Ninja() const;
  eng::TemplateRef GetP1Weapon() const;
  eng::TemplateRef GetP2Weapon() const;
  ControllerKind GetP1Controller(float& reactionTime) const;
  ControllerKind GetP2Controller(float& reactionTime) const;
  float GetP1Health() const { return p1Health; }
  float GetP2Health() const { return p2Health; }

  void Awake() override;
  void Update() override;
  void Reflect(eng::Fields& f) override;

 private:
};
