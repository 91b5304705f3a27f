#pragma once
#include <array>
#include <vector>

#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "match/ControllerKind.h"
#include "match/SideSetup.h"

class TimeController;

/// The set-up of the next fight, alive for the whole run: written by the menus, read by the
/// match when the fight scene starts. Also the little the menus hand to the next screen (the
/// level being fought, the box being opened) and the pace and look every fight shares.
class FightSetup : public eng::Component {
  TB_COMPONENT(FightSetup)
 public:
  /// Player 1 and player 2; data, saves and dumps name their fields p1SuitId, p2Health,
  /// p1Controller and so on.
  std::array<SideSetup, 2> sides{SideSetup{}, SideSetup{.controller = ControllerKind::advancedAIController}};
  /// The computer player 2 the quick match last chose; kept apart from sides, which every
  /// other fight overwrites.
  ControllerKind quickMatchOpponent = ControllerKind::advancedAIController;
  int activeLevel = 0;                      ///< campaign level being fought (hardcore negative); 0: none
  int boxRarity = -1;                       ///< the reward box being opened, 0 regular to 3 legendary; -1: none
  int targetFrameRate = 60;                 ///< frames per second the game aims at
  std::vector<eng::Color> comboColours;     ///< the combo counter's colour at each step
  eng::Ref<TimeController> timeController;  ///< the clock every fight runs on

  eng::TemplateRef GetP1Ninja() const;
  eng::TemplateRef GetP2Ninja() const;
  eng::TemplateRef GetP1Weapon() const;
  eng::TemplateRef GetP2Weapon() const;
  ControllerKind GetP1Controller(float& reactionTime) const;
  ControllerKind GetP2Controller(float& reactionTime) const;
  float GetP1Health() const { return sides[0].health; }
  float GetP2Health() const { return sides[1].health; }

  void Awake() override;
  void Reflect(eng::Fields& f) override;
};
