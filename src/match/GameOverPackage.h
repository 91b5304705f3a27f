#pragma once
#include <string>

#include "engine/core/AssetRefs.h"
#include "engine/core/Fields.h"

/// The rewards and follow-up of the next fight, filled by the menus and completed with the
/// result when the fight ends. Copied by value; an empty record resets it.
struct GameOverPackage {
  std::string displayText;
  std::string sceneName;
  bool won = false;
  int gold = 0;  // currencies granted on a win
  int silver = 0;
  int weapon = 0;  // catalogue id granted on a win; negative: none
  eng::TemplateRef winObjectToSpawn;
  eng::TemplateRef lossObjectToSpawn;
  bool hasCutscene = false;
  std::string cutsceneName;
  bool isQuickMatch = false;
  bool isDailyBattle = false;
};

/// Shown in dumps and the inspector; the game writes it, data never does.
template <>
struct eng::FieldCodec<GameOverPackage> {
  static Json ToJson(const GameOverPackage& p);
  static void FromJson(const Json&, GameOverPackage&, FieldContext&) {
    throw FieldError("the game-over package is written by the game, not by data");
  }
};
