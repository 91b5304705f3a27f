#pragma once
#include <string>
#include <vector>

#include "engine/core/AssetRefs.h"
#include "engine/core/Fields.h"
#include "engine/core/RecordCodec.h"

/// The rewards and follow-up of the next fight, filled by the menus and completed with the
/// result when the fight ends. Copied by value; an empty record resets it.
struct GameOverPackage {
  std::string displayText;
  std::string sceneName;
  bool won = false;
  int gold = 0;  // currencies granted on a win
  int silver = 0;
  int weapon = 0;                // catalogue id granted on a win; negative: none
  std::vector<int> goalWeapons;  // weapons the win gave by reaching a goal (beating the boss, ...)
  eng::TemplateRef winObjectToSpawn;
  eng::TemplateRef lossObjectToSpawn;
  bool hasCutscene = false;
  std::string cutsceneName;
  bool isQuickMatch = false;
  bool isDailyBattle = false;

  void Reflect(eng::Fields& f);
};
TB_RECORD(GameOverPackage);
