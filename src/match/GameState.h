#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "match/ControllerKind.h"
#include "match/GameOverPackage.h"
#include "match/SideSetup.h"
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
  /// The next fight's set-up of player 1 and player 2; data, saves and dumps name their fields
  /// p1SuitId, p2Health, p1Controller and so on.
  std::array<SideSetup, 2> sides{SideSetup{}, SideSetup{.controller = ControllerKind::advancedAIController}};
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
  float GetP1Health() const { return sides[0].health; }
  float GetP2Health() const { return sides[1].health; }

  void Awake() override;
  void Update() override;
  void Reflect(eng::Fields& f) override;

 private:
};
