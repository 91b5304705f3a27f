#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ProgressBar.h"
#include "match/ControllerKind.h"
#include "menus/DifficultyRating.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

/// The set-up record of a quick match: the picks made on the set-up screen so far. Unset
/// picks take the last fight's values from the fight set-up; Commit settles random picks and
/// writes everything into the fight set-up. Rates the difficulty and the reward
/// of the chosen opponent health.
class SelectMenuControl : public eng::Component, public eng::ProgressBar::IProgressionable {
  TB_COMPONENT(SelectMenuControl)
 public:
  enum class ControllerType { noPref = 0, player1 = 1, player2 = 2, aiBasic = 3, aiAdvanced = 4 };
  /// Weapon and suit picks below 0 are not ids.
  static constexpr int RANDOM_NOT_LEGENDARY = -2;  ///< weapons: any up to epic; suits: any of the catalogue
  static constexpr int RANDOM_OWNED = -1;
  static constexpr int UNSET = -3;  ///< and anything below

  float p1Health = -1;  ///< health points; negative: unset
  float p2Health = -1;
  int p1DefaultWeapon = UNSET;
  int p2DefaultWeapon = UNSET;
  ControllerType p1Controller = ControllerType::noPref;
  ControllerType p2Controller = ControllerType::noPref;
  float p1AIReactionTime = -1;  ///< seconds; 0 or below: unchanged
  float p2AIReactionTime = -1;
  int p1DefaultSuit = UNSET;
  int p2DefaultSuit = UNSET;
  int minGold = 10;           ///< reward for an opponent of 100 health or less
  int maxGold = 500;          ///< reward for an opponent of 250 health
  eng::Ref<eng::Text> title;  ///< reads versusTitle when two people play
  std::string versusTitle = "Versus";
  std::vector<eng::Ref<eng::GameObject>> rewardParts;  ///< hidden when two people play: a win pays nothing
  eng::Ref<eng::Text> difficultyText;
  eng::Ref<eng::ProgressBar> difficultyBar;  ///< may be absent
  DifficultyRating rating;

  /// Puts a row for a random owned pick, with that name, before a grid's rows.
  template <class Row>
  static void OfferRandom(std::vector<Row>& rows, const std::string& name) {
    Row random;
    random.identifier = RANDOM_OWNED;
    random.name = name;
    rows.insert(rows.begin(), random);
  }
  /// The controller class of a type; false for noPref.
  static bool GetController(ControllerType type, ControllerKind& kind);
  /// Gold for beating the opponent: minGold up to 100 health, then up along a power curve.
  int GetGold() const;
  /// The difficulty bar's fill.
  float Percentage() const override;
  /// Settles random picks and writes the set-up of the next fight into the game state.
  void Commit();
  /// The difficulty of the opponent health against player 1's.
  float DifficultyRatio() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void Reflect(eng::Fields& f) override;

 private:
  void ShowVersus();
  void FillUnset();
  void KeepSuitsApart();
  void SettleWeapons();
  void SettleSuits();

  float exponent = 0;
};
