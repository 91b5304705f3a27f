#pragma once
#include <string>
#include <vector>

#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "progression/WeaponManager.h"

class WeaponDisplay;
class WeaponSidePanel;

/// The armory's grid of weapon cards: owned weapons first, then the rest under padlocks. In
/// equip mode (`selection`) a tap equips the weapon and saves it; otherwise it picks player 1's
/// or player 2's weapon of the quick match, and a first card picks a random owned weapon.
class WeaponDisplayManager : public eng::Component {
  TB_COMPONENT(WeaponDisplayManager)
 public:
  eng::TemplateRef displayTemplate;  ///< one card, with a WeaponDisplay
  bool p1 = true;                    ///< quick-match mode: picks player 1's weapon, else player 2's
  bool selection = false;            ///< equip mode
  bool showLevel = true;             ///< cards show the weapon level
  std::vector<eng::Ref<WeaponDisplay>> displays;
  // Deeper shades of the rarity colours: the names stand on cream cards and must read at
  // 4.5:1 or more there (the box opening keeps the bright ones on its dark ground).
  eng::Color common{0.0549f, 0.4392f, 0.1961f, 1};
  eng::Color rare{0.0627f, 0.3765f, 0.6118f, 1};
  eng::Color epic{0.7216f, 0.0863f, 0.1882f, 1};
  eng::Color legendary{0.5255f, 0.3529f, 0, 1};
  eng::Color boss{0.6117647f, 0.1254902f, 0.24603175f, 1};
  eng::Ref<WeaponSidePanel> sidePanel;  ///< may be absent
  std::string randomName = "Random";    ///< the quick match's card of a random weapon
  eng::SpriteRef randomPicture;

  /// A card was tapped and its weapon is owned.
  void DisplaySelected(const WeaponDisplay& display);
  /// Refreshes every card (after an upgrade, say).
  void Refresh();
  /// The grid colour of a rarity; white for an unknown one.
  eng::Color GetColour(WeaponManager::Rarity rarity) const;

  void Start() override;
  void Reflect(eng::Fields& f) override;

 private:
  /// The cards' weapons in grid order: owned ones, the rest of the catalogue, then the hidden
  /// weapons that a goal gives.
  static std::vector<WeaponManager::WeaponInfo> Listed();
  /// The weapon the highlight marks: the equipped one, or the quick-match pick (negative: none).
  int SelectedId() const;
  void ShowSelection();
};
