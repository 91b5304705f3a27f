/*
 * Shows the price and strength of the equipped weapon's level and sells the next one. Cost, labels
 * and purchase all look up the equipped weapon's save entry afresh, so they follow a change of
 * weapon, but the texts change only when Refresh runs. A press ends in a refusal, a purchase, or
 * nothing when there is no upgrade.
 */
#include "progression/UpgradeButton.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/ui/Text.h"
#include "progression/SaveGame.h"
#include "progression/Wallet.h"
#include "progression/WeaponManager.h"

TB_REGISTER_COMPONENT(UpgradeButton);

namespace {

constexpr int NO_UPGRADE = -1;

WeaponSave& EquippedWeaponSave() {
  return eng::Service<SaveGame>::Get().GetWeaponSave(eng::Service<Wallet>::Get().equippedWeaponID);
}

void Show(const eng::Ref<eng::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

void Play(const eng::Ref<eng::AudioSource>& sound) {
  if (sound) sound->Play();
}

}  // namespace

void UpgradeButton::Reflect(eng::Fields& f) {
  f("costText", costText);
  f("costIcon", costIcon);
  f("max", max);
  f("level", level);
  f("levelText", levelText);
  f("damage", damage);
  f("success", success);
  f("failure", failure);
  f.Action("ButtonPress", &UpgradeButton::ButtonPress);
}

void UpgradeButton::Start() {
  Refresh();
  SetEnabled(false);
}

int UpgradeButton::EquippedLevel() { return EquippedWeaponSave().level; }

int UpgradeButton::GetCost() const {
  const int current = EquippedLevel();
  // A weapon not owned has no upgrade; one at the top level has none left.
  if (current < 1 || current >= WeaponManager::maxLevel) return NO_UPGRADE;
  // The check above keeps the index within 0..18: level 3 reads index 2, which is 3000.
  return WeaponManager::levelUpgradeCost[static_cast<std::size_t>(current - 1)];
}

std::string UpgradeButton::CostLabel() const {
  const int cost = GetCost();
  return cost == NO_UPGRADE ? max : std::to_string(cost);
}

std::string UpgradeButton::LevelLabel() const {
  const int current = EquippedLevel();
  // nearbyint rounds halves to even in the default rounding mode.
  const long percent = std::lround(std::nearbyint(WeaponManager::AttackBoost(current) * 100.0f));
  return level + std::to_string(current) + "    " + std::to_string(percent) + "% " + damage;
}

void UpgradeButton::Refresh() {
  Show(costText, CostLabel());
  if (costIcon) costIcon->SetActive(GetCost() != NO_UPGRADE);
  Show(levelText, LevelLabel());
}

void UpgradeButton::ButtonPress() {
  const int cost = GetCost();
  // Must come before the balance check: a cost of -1 would pass it and add silver.
  if (cost == NO_UPGRADE) return;
  Wallet& wallet = eng::Service<Wallet>::Get();
  if (wallet.silver < cost) {
    Play(failure);
    Refresh();
    refused.Emit();
    return;
  }
  Play(success);
  // Taken before the deduction because listeners of bought receive the old balances.
  const int goldBefore = wallet.gold;
  const int silverBefore = wallet.silver;
  wallet.silver -= cost;
  // Payment and level both change before the save, so one save covers the whole purchase.
  ++EquippedWeaponSave().level;
  eng::Service<SaveGame>::Get().Save();
  Refresh();
  bought.Emit(goldBefore, silverBefore);
}
