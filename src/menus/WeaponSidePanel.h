#pragma once
#include <array>
#include <string>

#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "progression/WeaponManager.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class UpgradeButton;

/// The armory's panel about the equipped weapon: picture, name, description, one icon per
/// perk, the rarity word in its colour, and the upgrade button.
class WeaponSidePanel : public eng::Component {
  TB_COMPONENT(WeaponSidePanel)
 public:
  static constexpr int PERK_COUNT = 11;

  eng::TemplateRef perkImage;  ///< one perk icon, an Image
  eng::Ref<eng::Text> weaponName;
  eng::Ref<eng::Image> weaponCard;
  eng::Ref<eng::Text> descriptionText;
  eng::Ref<eng::GameObject> perkLayouts;  ///< the row that receives the icons
  eng::Ref<eng::Text> rarityText;
  eng::Ref<UpgradeButton> upgradeButton;
  /// The icon of each perk, in the order of WeaponManager::Perks (projectile to shadowNinja).
  std::array<eng::SpriteRef, PERK_COUNT> perkSprites;
  // Deeper shades of the rarity colours: the names stand on cream cards and must read at
  // 4.5:1 or more there (the box opening keeps the bright ones on its dark ground).
  eng::Color commonColour{0.0549f, 0.4392f, 0.1961f, 1};
  eng::Color rareColour{0.0627f, 0.3765f, 0.6118f, 1};
  eng::Color epicColour{0.7216f, 0.0863f, 0.1882f, 1};
  eng::Color legendaryColour{0.5255f, 0.3529f, 0, 1};
  eng::Color bossColour{0.6117647f, 0.24603175f, 0.1254902f, 1};
  std::string commonString = "Common";
  std::string rareString = "Rare";
  std::string epicString = "Epic";
  std::string legendaryString = "Legendary";
  std::string bossString = "Boss";

  /// Shows the equipped weapon.
  void Refresh();
  /// The icon of a perk; none for an unknown one.
  eng::SpriteRef PerkSprite(WeaponManager::Perks perk) const;

  void Start() override { SetEnabled(false); }
  void Reflect(eng::Fields& f) override;

 private:
  void ShowRarity(WeaponManager::Rarity rarity);
  void ShowPerks(const WeaponManager::WeaponInfo& weapon);
};
