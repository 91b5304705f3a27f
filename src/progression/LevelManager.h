#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "progression/CatalogueCodec.h"

/// The fight set-up of every campaign level: arena, enemy health, attack, suit, weapon, AI kind
/// and reaction time. Normal levels have ids 1 to 50; hardcore level -N replays level N with the
/// overrides of its HardcoreLevel. Lives for the whole run; read-only once loaded.
class LevelManager : public eng::Component {
  TB_COMPONENT(LevelManager)

 public:
  enum class ControllerType : int { baseController = 0, basicController = 1, advancedController = 2, none = 3 };

  /// One normal level.
  struct Level {
    static constexpr const char* IDENTIFIER_KEY = "id";

    int id = 0;
    std::string sceneName = "Hills";  ///< the arena scene of the fight
    float enemyHealth = 99.99f;       ///< health points before upgradeHealthMultiplier
    float enemyAttackPercentage = 1;  ///< the enemy's damage factor
    int enemySuitID = 0;
    int enemyWeaponID = 0;
    ControllerType controllerType = ControllerType::basicController;
    float reactionTime = 0.2f;  ///< seconds between the enemy's decisions
    float upgradeHealthMultiplier = 1;

    /// The enemy's health in the fight.
    float FightHealth() const { return enemyHealth * upgradeHealthMultiplier; }
    /// The class name of the controller of that type ("BasicAIController"); "EmptyController"
    /// for none and any unknown value.
    static const char* GetController(ControllerType type);
    Level Clone() const { return *this; }
    void Reflect(eng::Fields& f);
  };

  /// The overrides of one hardcore level; the rest comes from its normal level.
  struct HardcoreLevel {
    static constexpr const char* IDENTIFIER_KEY = "id";
    static constexpr ControllerType controllerType = ControllerType::advancedController;
    static constexpr float enemyAttackPercentage = 0.6f;
    static constexpr float reactionTime = 0.05f;

    int id = 0;  ///< negative
    float enemyHealth = 199.99f;
    float upgradeHealthMultiplier = 1;

    void Reflect(eng::Fields& f);
  };

  std::vector<Level> levels;
  std::vector<HardcoreLevel> hardcoreLevels;
  int suitID1 = 0;  ///< the two suits an enemy wears instead of the player's own
  int suitID2 = 1;
  /// A normal level cleared before pays its rewards divided by this (whole-number division).
  int repeatClearFraction = 10;

  /// The level of that id (hardcore ids negative, built from the normal level and its
  /// overrides); an id without an entry gets the first level. Requires at least one level.
  Level GetLevelFromID(int id) const;
  /// The enemy's suit, never the one the player wears.
  int GetSuitID(int enemySuitID) const;
  /// 1 for a level not yet cleared and for every hardcore level; repeatClearFraction for a
  /// normal level cleared before.
  int GetMoneyFraction(int levelID) const;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;

 private:
};

TB_CATALOGUE_ROW(LevelManager::Level);
TB_CATALOGUE_ROW(LevelManager::HardcoreLevel);
