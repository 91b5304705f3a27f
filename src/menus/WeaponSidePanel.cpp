/*
 * Fills a set of widgets from the weapon whose ID the Wallet holds as equipped, looked up in the
 * WeaponManager. Refresh sets the texts and the picture itself, then hands the weapon to ShowPerks
 * and its rarity to ShowRarity. Nothing here watches the wallet, so a caller that changes the
 * equipped ID has to run Refresh again. Widgets that are not set are skipped.
 */
#include "menus/WeaponSidePanel.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Services.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/UpgradeButton.h"
#include "progression/Wallet.h"

TB_REGISTER_COMPONENT(WeaponSidePanel);

namespace {
// The data names of the perk icons, in the order of WeaponManager::Perks.
constexpr const char* PERK_SPRITE_FIELDS[WeaponSidePanel::PERK_COUNT] = {
    "projectileSprite", "precisionSprite", "swiftnessSprite", "recoverySprite", "dauntlessSprite",  "stunSprite",
    "lightnessSprite",  "explosionSprite", "joltSprite",      "shieldSprite",   "shadowNinjaSprite"};
}  // namespace

eng::SpriteRef WeaponSidePanel::PerkSprite(WeaponManager::Perks perk) const {
  int index = static_cast<int>(perk);
  // The enum value is the index, so the enum, PERK_COUNT and PERK_SPRITE_FIELDS must stay in step.
  // A value of 11 gives an empty reference instead of a read past the array.
  return index >= 0 && index < PERK_COUNT ? perkSprites[index] : eng::SpriteRef{};
}

void WeaponSidePanel::Refresh() {
  const WeaponManager::WeaponInfo* weapon =
      eng::Service<WeaponManager>::Get().GetWeapon(eng::Service<Wallet>::Get().equippedWeaponID);
  // An ID without a weapon leaves the panel as it was.
  if (!weapon) return;
  if (weaponName) weaponName->text = weapon->name;
  if (weaponCard) weaponCard->sprite = weapon->Card();
  if (descriptionText) descriptionText->text = weapon->description;
  ShowPerks(*weapon);
  ShowRarity(weapon->rarity);
  if (upgradeButton) upgradeButton->Refresh();
}

// The old icons go at once, so a refresh never shows a perk twice.
void WeaponSidePanel::ShowPerks(const WeaponManager::WeaponInfo& weapon) {
  if (!perkLayouts) return;
  // SetParent(nullptr) takes a child out of the row, so the loop walks its own copy of the list.
  std::vector<eng::GameObject*> old = perkLayouts->transform().Children();
  for (eng::GameObject* child : old) {
    child->transform().SetParent(nullptr);
    eng::Destroy(child);
  }
  for (WeaponManager::Perks perk : weapon.perks) {
    eng::GameObject* icon = eng::Instantiate(perkImage, perkLayouts.Get());
    if (auto* image = icon ? icon->GetComponent<eng::Image>() : nullptr) image->sprite = PerkSprite(perk);
  }
}

void WeaponSidePanel::ShowRarity(WeaponManager::Rarity rarity) {
  if (!rarityText) return;
  using Rarity = WeaponManager::Rarity;
  // The rows point at the component's fields, so a changed word or colour shows at the next
  // refresh.
  const struct {
    Rarity rarity;
    const std::string* word;
    const eng::Color* colour;
  } rows[] = {{Rarity::common, &commonString, &commonColour},
              {Rarity::rare, &rareString, &rareColour},
              {Rarity::epic, &epicString, &epicColour},
              {Rarity::legendary, &legendaryString, &legendaryColour},
              {Rarity::boss, &bossString, &bossColour}};
  // Set first as the fallback: a rarity that matches no row keeps this word in white.
  rarityText->text = "Error";
  rarityText->color = {1, 1, 1, 1};
  for (const auto& row : rows)
    if (row.rarity == rarity) {
      rarityText->text = *row.word;
      rarityText->color = *row.colour;
    }
}

void WeaponSidePanel::Reflect(eng::Fields& f) {
  f("perkImage", perkImage);
  f("weaponName", weaponName);
  f("weaponCard", weaponCard);
  f("descriptionText", descriptionText);
  f("perkLayouts", perkLayouts);
  f("rarityText", rarityText);
  f("upgradeButton", upgradeButton);
  // Name and sprite are paired by index alone: entry 2 ties "swiftnessSprite" to perkSprites[2].
  for (int i = 0; i < PERK_COUNT; ++i) f(PERK_SPRITE_FIELDS[i], perkSprites[i]);
  f("commonColour", commonColour);
  f("rareColour", rareColour);
  f("epicColour", epicColour);
  f("legendaryColour", legendaryColour);
  f("bossColour", bossColour);
  f("commonString", commonString);
  f("rareString", rareString);
  f("epicString", epicString);
  f("legendaryString", legendaryString);
  f("bossString", bossString);
  f.Action("Refresh", &WeaponSidePanel::Refresh);
}
