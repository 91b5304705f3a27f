/*
 * Writes the reward and result record of a fight as a flat JSON object whose keys equal the field
 * names; the two templates go through their own codec and the rest are plain values.
 */
#include "match/GameOverPackage.h"

eng::Json eng::FieldCodec<GameOverPackage>::ToJson(const GameOverPackage& p) {
  return {{"displayText", p.displayText},
          {"sceneName", p.sceneName},
          {"won", p.won},
          {"gold", p.gold},
          {"silver", p.silver},
          {"weapon", p.weapon},
          {"winObjectToSpawn", FieldCodec<TemplateRef>::ToJson(p.winObjectToSpawn)},
          {"lossObjectToSpawn", FieldCodec<TemplateRef>::ToJson(p.lossObjectToSpawn)},
          {"hasCutscene", p.hasCutscene},
          {"cutsceneName", p.cutsceneName},
          {"isQuickMatch", p.isQuickMatch},
          {"isDailyBattle", p.isDailyBattle}};
}
