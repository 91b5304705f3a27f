/*
 * Answers catalogue queries by filtering and sorting copies of the two weapon lists, which the
 * queries leave unchanged. Sorting and the removal of repeated identifiers happen in SortInfo, on
 * which the menu and reward views build. Ownership is not part of the catalogue: it is read from
 * the save by identifier, so the owned views need the SaveGame service.
 */
#include "progression/WeaponManager.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SingleInstance.h"
#include "progression/CatalogueLookup.h"
#include "progression/SaveGame.h"
#include "progression/WeaponCardManager.h"

TB_REGISTER_COMPONENT(WeaponManager);

namespace {

using WeaponInfo = WeaponManager::WeaponInfo;

// The names stand in the order of the enum's values, from projectile at 0 to shadowNinja at 10.
eng::EnumFieldAccess<WeaponManager::Perks> PerkAccess(WeaponManager::Perks& perk) {
  return {perk,
          {"projectile", "precision", "swiftness", "recovery", "dauntless", "stun", "lightness", "explosion", "jolt",
           "shield", "shadowNinja"}};
}

/// Letters compare without regard to case, as players read names.
bool NameBefore(const std::string& a, const std::string& b) {
  // The characters are taken as unsigned because tolower is undefined for negative values other
  // than EOF.
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) < std::tolower(y);
  });
}

}  // namespace

eng::Json eng::FieldCodec<WeaponManager::Perks>::ToJson(WeaponManager::Perks perk) { return PerkAccess(perk).Get(); }

void eng::FieldCodec<WeaponManager::Perks>::FromJson(const Json& j, WeaponManager::Perks& perk, FieldContext& context) {
  PerkAccess(perk).Set(j, context);
}

eng::SpriteRef WeaponInfo::Card() const {
  const WeaponCardManager* cards = eng::Service<WeaponCardManager>::Find();
  return cards != nullptr ? cards->GetCard(identifier) : eng::SpriteRef{};
}

void WeaponInfo::Reflect(eng::Fields& f) {
  f("identifier", identifier);
  f("weaponData", weaponData);
  f("name", name);
  f("description", description);
  f.Enum("rarity", rarity, {"common", "rare", "epic", "legendary", "boss"});
  f("perks", perks);
}

void WeaponManager::Reflect(eng::Fields& f) {
  f.NonEmpty("allWeapons", allWeapons);
  f("hiddenWeapons", hiddenWeapons);
}

void WeaponManager::Awake() { eng::ClaimService(*this, true); }

void WeaponManager::Start() { SetEnabled(false); }

float WeaponManager::AttackBoost(int level) {
  // Clamping keeps the index inside the table: level 25 reads entry 20 and gives 29, level -3
  // reads entry 0 and gives 0.
  return levelAttackBoost[static_cast<std::size_t>(std::clamp(level, 0, maxLevel))];
}

const WeaponInfo* WeaponManager::GetWeapon(int id) const { return FindRowOrFirst(allWeapons, hiddenWeapons, id); }

std::vector<WeaponInfo> WeaponManager::SortInfo(const std::vector<WeaponInfo>& weapons) {
  // Picking the best remaining entry round by round, earlier entries winning ties, and dropping
  // every entry with the picked identifier is a stable sort that keeps one entry per identifier.
  std::vector<WeaponInfo> sorted = weapons;
  // Names that differ only in case tie, and the stable sort then keeps their list order.
  std::ranges::stable_sort(sorted, [](const WeaponInfo& a, const WeaponInfo& b) {
    if (a.rarity != b.rarity) return a.rarity > b.rarity;
    return NameBefore(a.name, b.name);
  });
  std::set<int> seen;
  // insert reports false for an identifier already seen. As this runs after the sort, the rarest
  // entry survives: of an epic and a rare entry sharing id 7, the epic one stays.
  std::erase_if(sorted, [&seen](const WeaponInfo& w) { return !seen.insert(w.identifier).second; });
  return sorted;
}

bool WeaponManager::IsOwned(const WeaponInfo& weapon) {
  return eng::Service<SaveGame>::Get().GetWeaponSave(weapon.identifier).Owned();
}

std::vector<WeaponInfo> WeaponManager::GetOwnedWeapons() const {
  std::vector<WeaponInfo> owned;
  for (const auto* list : {&allWeapons, &hiddenWeapons})
    std::ranges::copy_if(*list, std::back_inserter(owned), IsOwned);
  return owned;
}

std::vector<WeaponInfo> WeaponManager::OwnedSortedInfo() const {
  // Hidden weapons can enter only here, through the owned list; the loop below adds regular ones
  // alone. Ownership goes by identifier, so no weapon is listed twice.
  std::vector<WeaponInfo> listed = SortInfo(GetOwnedWeapons());
  for (const WeaponInfo& weapon : SortedInfo())
    if (!IsOwned(weapon)) listed.push_back(weapon);
  return listed;
}

std::optional<WeaponInfo> WeaponManager::RandomUnlockableWeapon() const { return RandomRow(UnlockableOnly()); }

std::vector<WeaponInfo> WeaponManager::SortedUpTo(Rarity highest) const {
  std::vector<WeaponInfo> sorted = SortedInfo();
  // Compares the enum's numbers, so a limit of epic (2) drops legendary (3) and boss (4).
  std::erase_if(sorted, [highest](const WeaponInfo& w) { return w.rarity > highest; });
  return sorted;
}

std::vector<int> WeaponManager::IDsOf(Rarity rarity) const {
  std::vector<int> ids;
  // Unlike the sorted views, this keeps repeated identifiers.
  for (const WeaponInfo& weapon : allWeapons)
    if (weapon.rarity == rarity) ids.push_back(weapon.identifier);
  return ids;
}
