#pragma once
#include <string>

#include "engine/core/Component.h"

/// Developer tool: opens every normal and hardcore level and goes home, without saving.
class UnlockAllLevels : public eng::Component {
  TB_COMPONENT(UnlockAllLevels)

 public:
  std::string homeString = "Home";
  int maxLevel = 50;           ///< the normal progress it sets: every level up to this one cleared
  int maxHardcoreLevel = -50;  ///< the hardcore progress it sets (hardcore levels are negative)

  void Unlock() { Unlock(maxLevel, maxHardcoreLevel, homeString); }
  /// The values reach the store with the next save.
  static void Unlock(int level, int hardcoreLevel, const std::string& homeScene);

  void Reflect(eng::Fields& f) override;
  void Start() override;
};
