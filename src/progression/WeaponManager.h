#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "progression/CatalogueCodec.h"

/// The catalogue of every weapon: lookups by identifier, the sorted and filtered views the menus,
/// reward boxes and daily battle use, and the tables of upgrade costs and attack by level.
/// Lives for the whole run; views are computed anew on every call.
class WeaponManager : public eng::Component {
  TB_COMPONENT(WeaponManager)

 public:
  enum class Rarity : int { common = 0, rare = 1, epic = 2, legendary = 3, boss = 4, max = 2147483647 };
  enum class Perks : int {
    projectile = 0,
    precision = 1,
    swiftness = 2,
    recovery = 3,
    dauntless = 4,
    stun = 5,
    lightness = 6,
    explosion = 7,
    jolt = 8,
    shield = 9,
    shadowNinja = 10
  };

  struct WeaponInfo {
    int identifier = 0;
    eng::TemplateRef weaponData;  // the rig a fighter carries
    std::string name;
    std::string description;
    Rarity rarity = Rarity::common;
    std::vector<Perks> perks;

    /// The card picture of the scene's WeaponCardManager, or none.
    eng::SpriteRef Card() const;
    void Reflect(eng::Fields& f);
  };

  static constexpr int maxLevel = 20;
  /// Silver to go from level L to L + 1, at index L - 1.
  static constexpr std::array<int, maxLevel - 1> levelUpgradeCost{
      250,   1000,  3000,  4500,  6500,  12000, 15000, 20000, 30000, 32000,  // from levels 1 to 10
      10000, 10000, 12500, 15000, 20000, 23000, 27500, 32000, 35000};        // from levels 11 to 19
  /// Attack multiplier at level L, at index L (0: not owned).
  static constexpr std::array<float, maxLevel + 1> levelAttackBoost{
      0, 1, 1.1f, 1.3f, 1.7f, 2.2f, 2.9f, 3.8f, 4.9f, 6.4f, 8.3f, 10, 11, 12.5f, 14, 16, 18, 20, 23, 26, 29};

  std::vector<WeaponInfo> allWeapons;
  std::vector<WeaponInfo> hiddenWeapons;  // listed only once owned

  /// The attack multiplier of a level; levels outside 0..maxLevel (a hand-edited save) are clamped.
  static float AttackBoost(int level);

  /// By identifier in allWeapons, then hiddenWeapons; else the first of allWeapons.
  /// Null only when the catalogue is empty.
  const WeaponInfo* GetWeapon(int id) const;
  /// Rarity from high to low, then names in ascending order ignoring case.
  static std::vector<WeaponInfo> SortInfo(const std::vector<WeaponInfo>& weapons);
  std::vector<WeaponInfo> SortedInfo() const { return SortInfo(allWeapons); }
  std::vector<WeaponInfo> HiddenSortedInfo() const { return SortInfo(hiddenWeapons); }
  /// Owned entries of allWeapons, then owned hidden ones, each in array order.
  std::vector<WeaponInfo> GetOwnedWeapons() const;
  /// The owned weapons sorted, then the regular weapons not owned, sorted.
  std::vector<WeaponInfo> OwnedSortedInfo() const;
  /// Sorted regular weapons up to epic.
  std::vector<WeaponInfo> NoLegendary() const { return SortedUpTo(Rarity::epic); }
  /// Sorted regular weapons up to legendary: no boss weapons.
  std::vector<WeaponInfo> UnlockableOnly() const { return SortedUpTo(Rarity::legendary); }
  /// One entry of UnlockableOnly, each equally likely; none when there is nothing to draw.
  std::optional<WeaponInfo> RandomUnlockableWeapon() const;
  std::vector<int> CommonIDs() const { return IDsOf(Rarity::common); }
  std::vector<int> RareIDs() const { return IDsOf(Rarity::rare); }
  std::vector<int> EpicIDs() const { return IDsOf(Rarity::epic); }
  std::vector<int> LegendaryIDs() const { return IDsOf(Rarity::legendary); }

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;

 private:
  static bool IsOwned(const WeaponInfo& weapon);
  std::vector<WeaponInfo> SortedUpTo(Rarity highest) const;
  /// Identifiers of allWeapons of exactly this rarity, in array order.
  std::vector<int> IDsOf(Rarity rarity) const;
};

namespace eng {
/// Perks by name ("projectile", "shadowNinja", ...) or number.
template <>
struct FieldCodec<WeaponManager::Perks> {
  static Json ToJson(WeaponManager::Perks perk);
  static void FromJson(const Json& j, WeaponManager::Perks& perk, FieldContext& context);
};
}  // namespace eng

TB_CATALOGUE_ROW(WeaponManager::WeaponInfo);
