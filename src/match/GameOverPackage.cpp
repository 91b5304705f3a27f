/*
 * Pairs each field of the end-of-fight record with a name for eng::Fields, so a newly added member
 * stays unknown to that machinery until it is listed here.
 */
#include "match/GameOverPackage.h"

void GameOverPackage::Reflect(eng::Fields& f) {
  f("displayText", displayText);
  f("sceneName", sceneName);
  f("won", won);
  f("gold", gold);
  f("silver", silver);
  f("weapon", weapon);
  f("goalWeapons", goalWeapons);
  f("winObjectToSpawn", winObjectToSpawn);
  f("lossObjectToSpawn", lossObjectToSpawn);
  f("hasCutscene", hasCutscene);
  f("cutsceneName", cutsceneName);
  f("isQuickMatch", isQuickMatch);
  f("isDailyBattle", isDailyBattle);
}
