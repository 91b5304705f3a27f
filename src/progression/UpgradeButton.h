#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace eng {
class AudioSource;
class GameObject;
class Text;
}  // namespace eng

/// The armory button that raises the equipped weapon by one level for silver.
class UpgradeButton : public eng::Component {
  TB_COMPONENT(UpgradeButton)

 public:
  eng::Ref<eng::Text> costText;
  eng::Ref<eng::GameObject> costIcon;  ///< the silver coin beside the cost, hidden at "Max"
  std::string max = "Max";
  std::string level = "Level ";
  eng::Ref<eng::Text> levelText;
  std::string damage = "damage";
  eng::Ref<eng::AudioSource> success;
  eng::Ref<eng::AudioSource> failure;

  /// Sent after a level is bought, with the balances as they were before it.
  eng::Signal<int, int> bought;
  /// Sent when a press finds too little silver.
  eng::Signal<> refused;

  /// Silver for the equipped weapon's next level; -1 at the top level or for a weapon not owned.
  int GetCost() const;
  /// The cost label: the cost, or `max` when there is no further level.
  std::string CostLabel() const;
  /// The level label, e.g. "Level 3    130% damage".
  std::string LevelLabel() const;
  /// Shows both labels.
  void Refresh();
  /// Buys the next level if the silver suffices; plays the success or failure sound.
  void ButtonPress();

  void Reflect(eng::Fields& f) override;
  void Start() override;

 private:
  static int EquippedLevel();
};
