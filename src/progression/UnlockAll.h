#pragma once
#include <string>

#include "engine/core/Component.h"

/// Developer tool: owns every weapon or suit of an id range, saves and goes home.
class UnlockAll : public eng::Component {
  TB_COMPONENT(UnlockAll)

 public:
  int minWeapon = 0;  ///< the weapon catalogue ids unlocked, both ends included
  int maxWeapon = 45;
  int minSuit = 0;  ///< the suit catalogue ids unlocked, both ends included
  int maxSuit = 14;
  std::string homeString = "Home";

  void UnlockWeapons() { UnlockWeapons(minWeapon, maxWeapon, homeString); }
  void UnlockSuits() { UnlockSuits(minSuit, maxSuit, homeString); }
  /// Weapons min..max (inclusive) reach at least level 1.
  static void UnlockWeapons(int min, int max, const std::string& homeScene);
  /// Suits min..max (inclusive) become owned.
  static void UnlockSuits(int min, int max, const std::string& homeScene);

  void Reflect(eng::Fields& f) override;
  void Start() override;
};
